// Precedes every shader. A file holds both of its stages, under VERTEX and FRAGMENT; one without a vertex stage of its
// own covers the whole target.

precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 fragColor;
#endif

// RenderView's camera, light and air. The layout is that of ViewUniforms.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 sceneryShadowMatrix;
    mat4 movingShadowMatrix;
    vec4 shadowOffsets; // Along the normal in metres and in depth, for the scenery's map and then the moving one.
    vec4 eye;           // w: seconds.
    vec4 eyeRight;      // These two reach the edges of the picture at a distance of 1.
    vec4 eyeUp;
    vec4 eyeForward;
    vec4 lens;          // Near clip, far clip, 1 when orthographic, and a pixel's size at a distance of 1.
    vec4 picture;       // Width, height, pixels to one of a picture 720 high, and the width of an ink line.
    vec4 toSun;
    vec4 sunColor;
    vec4 ambientColor;
    vec4 skyColor;      // w: clouds.
    vec4 fogColor;
    vec4 fogRange;      // Start, and 1 over the length.
    vec4 inkColor;
    vec4 lightPlaces[4]; // w: 1 over the range.
    vec4 lightColors[4];
};

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// The distance ahead of the camera for a value of the depth buffer.
float EyeDistance(float depth) {
    float span = lens.y - lens.x;
    return lens.z > 0.5 ? lens.x + depth * span : lens.x * lens.y / (lens.y - depth * span);
}

float Fog(float distanceAhead) {
    return clamp((distanceAhead - fogRange.x) * fogRange.y, 0.0, 1.0);
}

#ifdef FRAGMENT
// 0 at the middle of a dot of a slanted printer's screen and about 0.7 between dots.
float Halftone(float pitch) {
    vec2 cell = vec2(gl_FragCoord.x + gl_FragCoord.y, gl_FragCoord.x - gl_FragCoord.y) / (pitch * picture.z);
    return length(fract(cell) - 0.5);
}
#endif

#ifdef WHOLE_TARGET
VARYING vec2 uv;
#ifdef VERTEX
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0); // At the far clip.
}
#endif
#endif
