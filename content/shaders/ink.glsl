// Lays ink lines and fog over the solid meshes.
//
// Across a flat face the depth buffer changes evenly from pixel to pixel, so a line belongs wherever the change on one
// side of a pixel differs from that on the other: by a jump at a silhouette, and by an angle at a crease.

#ifdef FRAGMENT

uniform sampler2D source;
uniform sampler2D sceneDepth;

// In metres of depth for each metre across.
const float silhouetteJump = 3.2;
// The cosines between which a fold gains its line. The sides of a six-sided limb or barrel stay without one, and a
// right angle that falls between two pixels, and so looks blunter, still gets it.
const float softestCrease = 0.48;
const float sharpestCrease = 0.32;
// From afar those sides are too narrow to tell, and blunter folds count too, which keeps the lines of houses bold.
const float farCreaseAllowance = 0.26;
const float creaseInk = 0.9;

ivec2 pixel;
// The nearest of the neighbours looked at, to which a silhouette belongs.
ivec2 nearest;
float nearestDepth = 2.0;

float DepthAt(ivec2 offset) {
    ivec2 neighbour = clamp(pixel + offset, ivec2(0), ivec2(picture.xy) - 1);
    float depth = texelFetch(sceneDepth, neighbour, 0).r;
    nearest = depth < nearestDepth ? neighbour : nearest;
    nearestDepth = min(depth, nearestDepth);
    return depth;
}

// Looks both ways along `a` and `b`. Gives the silhouette, which lies just outside the nearer thing, and the crease.
vec2 Edges(float depth, float slopePerDepth, ivec2 a, ivec2 b) {
    vec2 before = (depth - vec2(DepthAt(-a), DepthAt(-b))) * slopePerDepth;
    vec2 after = (vec2(DepthAt(a), DepthAt(b)) - depth) * slopePerDepth;

    // A step in a face seen at a glancing angle looks deeper than it is.
    vec2 jump = (before - after) / (silhouetteJump + min(abs(before), abs(after)));
    // The two sides' normals, allowing for the slant at which the eye looks away from the middle of the picture.
    vec2 ray = (gl_FragCoord.xy - picture.xy * 0.5) * lens.w * (1.0 - lens.z);
    vec2 slant = vec2(dot(ray, normalize(vec2(a))), dot(ray, normalize(vec2(b))));
    vec3 one = vec3(before, 1.0 + dot(before, slant));
    vec3 other = vec3(after, 1.0 + dot(after, slant));
    float fold = dot(one, other) * inversesqrt(dot(one, one) * dot(other, other)) -
                 farCreaseAllowance * smoothstep(5.0, 11.0, EyeDistance(depth)) * (1.0 - lens.z);
    float insideSilhouette = step(min(jump.x, jump.y), -1.0);
    return vec2(smoothstep(0.8, 1.1, max(jump.x, jump.y)),
                smoothstep(softestCrease, sharpestCrease, fold) * (1.0 - insideSilhouette));
}

void main() {
    pixel = ivec2(gl_FragCoord.xy);
    vec4 surface = texelFetch(source, pixel, 0);
    float depth = texelFetch(sceneDepth, pixel, 0).r;
    float ahead = EyeDistance(depth);
    float span = lens.y - lens.x;
    float slopePerDepth = span / lens.w * (lens.z > 0.5 ? 1.0 : ahead / (lens.x * lens.y));

    int width = int(picture.w);
    vec2 edges = Edges(depth, slopePerDepth / picture.w, ivec2(width, 0), ivec2(0, width));
#ifdef FINE_DETAIL
    // A second look, on the slant, makes the lines as bold in every direction and softens their steps.
    int slant = max((width * 3 + 2) / 4, 1);
    vec2 slanted = Edges(depth, slopePerDepth / (float(slant) * 1.414), ivec2(slant), ivec2(slant, -slant));
    edges = vec2(min(edges.x + slanted.x * 0.85, 1.0), edges.y * (0.5 + 0.5 * slanted.y));
#endif
    // The picture's border has nothing beyond it to compare with.
    vec2 margin = min(gl_FragCoord.xy, picture.xy - gl_FragCoord.xy);
    edges *= step(picture.w, min(margin.x, margin.y));

    float fog = Fog(ahead);
    vec4 result = vec4(mix(surface.rgb, fogColor.rgb, fog), 1.0);
    if (depth == 1.0)
        result = surface;
    else
        result.rgb = mix(result.rgb, inkColor.rgb, edges.y * surface.a * creaseInk * (1.0 - fog) * (1.0 - fog));

    float strength = texelFetch(source, nearest, 0).a * (1.0 - Fog(EyeDistance(nearestDepth)));
    fragColor = mix(result, inkColor, edges.x * strength);
}

#endif
