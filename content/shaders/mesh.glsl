// Meshes. CASTER draws into a shadow map and RIM draws the band round a mesh; otherwise this is the comic surface.
// A solid surface leaves the strength of its ink lines in alpha. A TRANSLUCENT one comes after the ink and is blended.

#if !defined(CASTER) && !defined(RIM)
#define SURFACE
VARYING vec3 position;
VARYING vec3 normal;
VARYING vec4 color;
#endif
#if defined(SURFACE) && defined(SCENERY_SHADOW)
VARYING vec3 sceneryShadowPlace;
#endif
#if defined(SURFACE) && defined(MOVING_SHADOW)
VARYING vec3 movingShadowPlace;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec3 vertexSmoothNormal;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec3 vertexBones; // Two matrices, and the second one's weight out of 255.

uniform mat3x4 matrices[72];
#ifdef CASTER
uniform mat4 transform;
#endif
#ifdef RIM
uniform vec4 shape; // Pixels nearby, pixels far away, and 1 to grow along the smooth normals.
const float farDistance = 25.0;
#endif

vec3 ShadowPlace(mat4 matrix, vec3 place, vec3 facing, vec2 offsets) {
    return (matrix * vec4(place + facing * offsets.x, 1.0)).xyz * 0.5 + vec3(0.5, 0.5, 0.5 - offsets.y);
}

void main() {
#ifdef ONE_MATRIX
    mat3x4 matrix = matrices[0];
#else
    float weight = vertexBones.z / 255.0;
    mat3x4 matrix = matrices[int(vertexBones.x)] * (1.0 - weight) + matrices[int(vertexBones.y)] * weight;
#endif
    vec3 place = vec4(vertexPosition, 1.0) * matrix;

#ifdef CASTER
    gl_Position = transform * vec4(place, 1.0);
#else
    gl_Position = viewProjection * vec4(place, 1.0);
#endif

#ifdef RIM
    vec3 outward = vec4(mix(vertexNormal, vertexSmoothNormal, shape.z), 0.0) * matrix;
    vec4 ahead = viewProjection * vec4(place + normalize(outward) * 0.01, 1.0);
    vec2 direction = (ahead.xy / ahead.w - gl_Position.xy / gl_Position.w) * picture.xy;
    float pixels = mix(shape.x, shape.y, clamp(gl_Position.w / farDistance, 0.0, 1.0)) * picture.z + picture.w;
    gl_Position.xy += direction / max(length(direction), 1e-6) * pixels * 2.0 / picture.xy * gl_Position.w;
#endif

#ifdef SURFACE
    position = place;
    normal = normalize(vec4(vertexNormal, 0.0) * matrix);
    color = vertexColor;
#ifdef SCENERY_SHADOW
    sceneryShadowPlace = ShadowPlace(sceneryShadowMatrix, place, normal, shadowOffsets.xy);
#endif
#ifdef MOVING_SHADOW
    movingShadowPlace = ShadowPlace(movingShadowMatrix, place, normal, shadowOffsets.zw);
#endif
#endif
}

#else

uniform vec4 tint;
uniform vec4 glow;
uniform vec4 shape; // The strength of the ink, or for XRAY the paint's opening.
uniform sampler2D sceneDepth;
uniform sampler2DShadow sceneryShadow;
uniform sampler2DShadow movingShadow;

#ifdef SURFACE

const float halfLight = 0.66;
const float xrayWallHeight = 0.7;
const float xraySpeed = 45.0;
const float xrayGhostOpacity = 0.1;
const float xrayClearRadius = 2.2;

// 1 beyond the edge of a shadow map.
float Outside(vec3 place) {
    vec3 fromMiddle = abs(place - 0.5);
    return step(0.499, max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)));
}

float Sunlight(sampler2DShadow map, vec3 place) {
    return max(smoothstep(0.25, 0.75, texture(map, place)), Outside(place));
}

float RoundedSunlight(sampler2DShadow map, vec3 place) {
#ifdef FINE_DETAIL
    // Sharpening a blurred edge rounds off the map's pixels.
    vec2 pixel = 0.8 / vec2(textureSize(map, 0));
    float light = texture(map, place + vec3(pixel * vec2(0.97, 0.26), 0.0)) +
                  texture(map, place + vec3(pixel * vec2(-0.71, 0.71), 0.0)) +
                  texture(map, place + vec3(pixel * vec2(-0.26, -0.97), 0.0));
    return max(smoothstep(1.15, 1.85, light), Outside(place));
#else
    return Sunlight(map, place);
#endif
}

vec3 Lit(vec3 facing) {
    float toward = dot(facing, toSun.xyz);
    float sun = smoothstep(0.04, 0.07, toward) * mix(halfLight, 1.0, smoothstep(0.45, 0.48, toward));
#ifdef SCENERY_SHADOW
    sun *= RoundedSunlight(sceneryShadow, sceneryShadowPlace);
#endif
#ifdef MOVING_SHADOW
    sun *= Sunlight(movingShadow, movingShadowPlace);
#endif

    // Faces in shade still differ a little, so that shapes read indoors.
    vec3 shade = ambientColor.rgb * (0.97 + 0.11 * facing.y + 0.05 * facing.x);
#ifdef FINE_DETAIL
    shade *= 0.93 + 0.08 * smoothstep(0.2, 0.38, Halftone(7.0));
#endif
    vec3 light = mix(shade, sunColor.rgb, sun);

#ifdef POINT_LIGHTS
    for (int i = 0; i < 4 && lightPlaces[i].w > 0.0; ++i) {
        vec3 toLight = (lightPlaces[i].xyz - position) * lightPlaces[i].w;
        float reach = length(toLight);
        float bands = smoothstep(1.0, 0.9, reach) * 0.16 + smoothstep(0.62, 0.56, reach) * 0.2 +
                      max(1.0 - reach, 0.0) * 0.3;
        light += lightColors[i].rgb * bands * smoothstep(-0.1, 0.1, dot(facing, toLight) / reach);
    }
#endif

    vec3 paint = color.rgb * tint.rgb;
    return mix(paint * mix(vec3(1.0), light, color.a), glow.rgb, glow.a);
}

void main() {
    vec3 facing = normalize(normal);

#ifdef TRANSLUCENT
    if (gl_FragCoord.z > texelFetch(sceneDepth, ivec2(gl_FragCoord.xy), 0).r)
        discard;
#endif

#ifdef XRAY
    // The opening's edge breaks up into dots.
    float opened = shape.w * xraySpeed - distance(position.xz, shape.xz);
    bool melted = position.y > shape.y + xrayWallHeight && opened > Halftone(12.0) * 4.0;
#ifdef TRANSLUCENT
    if (!melted)
        discard;
    // Layers of roof add up, so the ghost clears around the line of sight to the player.
    vec3 sight = normalize(shape.xyz + vec3(0.0, 1.0, 0.0) - eye.xyz);
    float aside = smoothstep(xrayClearRadius, 3.0 * xrayClearRadius, length(cross(position - eye.xyz, sight)));
    fragColor = vec4(mix(color.rgb, vec3(1.0), 0.4), 1.0) * xrayGhostOpacity * aside;
#else
    if (melted)
        discard;
    // The inside of a cut wall.
    fragColor = vec4(gl_FrontFacing ? Lit(facing) : mix(inkColor.rgb, color.rgb, 0.15), 1.0);
#endif

#elif defined(STEALTH)
    float glancing = 1.0 - abs(dot(facing, normalize(eye.xyz - position)));
    float ripple = smoothstep(0.55, 0.95, sin(position.y * 22.0 - eye.w * 5.0));
    fragColor = vec4(mix(vec3(0.2, 0.3, 0.6), vec3(0.6, 0.9, 1.0), ripple), 1.0) * (0.14 + 0.3 * glancing + 0.12 * ripple);

#elif defined(TRANSLUCENT)
    fragColor = vec4(mix(Lit(facing), fogColor.rgb, Fog(EyeDistance(gl_FragCoord.z))), 1.0) * tint.a;

#else
    fragColor = vec4(Lit(facing), shape.x);
#endif
}

#elif defined(RIM)

void main() {
#ifdef TRANSLUCENT
    if (gl_FragCoord.z > texelFetch(sceneDepth, ivec2(gl_FragCoord.xy), 0).r)
        discard;
    fragColor = vec4(tint.rgb, 1.0) * tint.a;
#else
    fragColor = vec4(tint.rgb, 0.0);
#endif
}

#else

void main() {}

#endif
#endif
