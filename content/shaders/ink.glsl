// Lays ink lines, fog and the background over the solid meshes.
//
// Across a flat face the depth buffer changes evenly from pixel to pixel, so a line belongs wherever the change on one
// side of a pixel differs from that on the other: by a jump at a silhouette, and by an angle at a crease.

#ifdef FRAGMENT

uniform sampler2D source;
uniform sampler2D sceneDepth;

// In metres of depth for each metre across.
const float silhouetteJump = 3.2;
// The cosines between which a fold gains its line. The sides of a six-sided limb or barrel stay without one.
const float softestCrease = 0.4;
const float sharpestCrease = 0.2;
const float creaseInk = 0.8;

ivec2 pixel;

float DepthAt(ivec2 offset) {
    return texelFetch(sceneDepth, clamp(pixel + offset, ivec2(0), ivec2(picture.xy) - 1), 0).r;
}

// Looks both ways along `a` and `b`. Gives the silhouette, which lies just outside the nearer thing, and the crease.
vec2 Edges(float depth, float slopePerDepth, ivec2 a, ivec2 b, out ivec2 nearest) {
    vec2 before = (depth - vec2(DepthAt(-a), DepthAt(-b))) * slopePerDepth;
    vec2 after = (vec2(DepthAt(a), DepthAt(b)) - depth) * slopePerDepth;

    // A step in a face seen at a glancing angle looks deeper than it is.
    vec2 jump = (before - after) / (silhouetteJump + min(abs(before), abs(after)));
    nearest = jump.x > jump.y ? (before.x > -after.x ? -a : a) : (before.y > -after.y ? -b : b);

    float fold = (1.0 + dot(before, after)) * inversesqrt((1.0 + dot(before, before)) * (1.0 + dot(after, after)));
    float insideSilhouette = step(min(jump.x, jump.y), -1.0);
    return vec2(smoothstep(0.8, 1.1, max(jump.x, jump.y)),
                smoothstep(softestCrease, sharpestCrease, fold) * (1.0 - insideSilhouette));
}

#ifdef SKY
float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 place) {
    vec2 cell = floor(place);
    vec2 t = smoothstep(0.0, 1.0, fract(place));
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

vec4 Background() {
    vec3 ray = normalize(eyeForward.xyz + eyeRight.xyz * (uv.x * 2.0 - 1.0) + eyeUp.xyz * (uv.y * 2.0 - 1.0));
    float height = clamp(ray.y * 2.4, 0.0, 1.0);
    vec3 sky = mix(fogColor.rgb, skyColor.rgb, height * (2.0 - height));
#ifdef FINE_DETAIL
    float nearSun = dot(ray, toSun.xyz);
    sky = mix(sky, sunColor.rgb, smoothstep(0.9965, 0.9968, nearSun) * 0.8 + smoothstep(0.96, 1.0, nearSun) * 0.2);
    vec2 overhead = ray.xz / (max(ray.y, 0.0) + 0.22) * 1.6 + eye.w * 0.015;
    float cloud = Noise(overhead) * 0.72 + Noise(overhead * 3.3) * 0.28 - mix(0.9, 0.35, skyColor.w);
    vec3 cloudColor = mix(sunColor.rgb, mix(sunColor.rgb, ambientColor.rgb, 0.25), smoothstep(0.09, 0.1, cloud));
    sky = mix(sky, cloudColor, smoothstep(0.0, 0.008, cloud) * smoothstep(0.02, 0.16, ray.y) * 0.9);
#endif
    return vec4(sky, 1.0);
}
#else
vec4 Background() {
    return clearColor;
}
#endif

void main() {
    pixel = ivec2(gl_FragCoord.xy);
    vec4 surface = texelFetch(source, pixel, 0);
    float depth = texelFetch(sceneDepth, pixel, 0).r;
    float ahead = EyeDistance(depth);
    float span = lens.y - lens.x;
    float slopePerDepth = span / lens.w * (lens.z > 0.5 ? 1.0 : ahead / (lens.x * lens.y));

    int width = int(picture.w);
    ivec2 nearest;
    vec2 edges = Edges(depth, slopePerDepth / picture.w, ivec2(width, 0), ivec2(0, width), nearest);
#ifdef FINE_DETAIL
    // A second look, nearer and on the slant, rounds the corners and thins the creases.
    int slant = max(width * 2 / 3, 1);
    ivec2 nearestOnSlant;
    vec2 slanted = Edges(depth, slopePerDepth / (float(slant) * 1.414), ivec2(slant), ivec2(slant, -slant),
                         nearestOnSlant);
    nearest = slanted.x > edges.x ? nearestOnSlant : nearest;
    edges = vec2(max(edges.x, slanted.x), min(edges.y, slanted.y));
#endif
    // The picture's border has nothing beyond it to compare with.
    vec2 margin = min(gl_FragCoord.xy, picture.xy - gl_FragCoord.xy);
    edges *= step(picture.w, min(margin.x, margin.y));

    float fog = Fog(ahead);
    vec4 result = vec4(mix(surface.rgb, fogColor.rgb, fog), 1.0);
    if (depth == 1.0)
        result = Background();
    else
        result.rgb = mix(result.rgb, inkColor.rgb, edges.y * surface.a * creaseInk * (1.0 - fog) * (1.0 - fog));

    if (edges.x > 0.0) {
        float strength = texelFetch(source, pixel + nearest, 0).a * (1.0 - Fog(EyeDistance(DepthAt(nearest))));
        result = mix(result, inkColor, edges.x * strength);
    }
    fragColor = result;
}

#endif
