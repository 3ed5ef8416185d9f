// The triangles of a DrawList. With HIDDEN_BY_SCENE they lie in the world, behind whatever solid is nearer. PICTURES,
// GLYPHS and DISCS shade the fills that use them.

VARYING vec2 uv;
VARYING vec4 color;
flat VARYING vec4 outlineColor;
flat VARYING int fill;
flat VARYING vec3 edge;  // Dilation, outline width and softness.

#ifdef VERTEX

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexFill;
layout(location = 4) in vec4 vertexOutlineColor;
layout(location = 5) in vec3 vertexEdge;

uniform mat4 transform;

void main() {
    gl_Position = transform * vec4(vertexPosition, 1.0);
    uv = vertexUv;
    color = vertexColor;
    outlineColor = vertexOutlineColor;
    fill = int(vertexFill);
    edge = vertexEdge;
}

#else

uniform sampler2D source;
uniform sampler2D glyphs;
uniform sampler2D sceneDepth;

const int fillPicture = 1;
const int fillGlyph = 2;

void main() {
    vec4 result = vec4(color.rgb, 1.0);

    // The fill is the same across a triangle, so derivatives hold inside these branches. A batch is drawn with only
    // the fills that it uses.
#ifdef PICTURES
    if (fill == fillPicture)
        result *= texture(source, uv, -0.3);
#endif
#if defined(GLYPHS) || defined(DISCS)
    if (fill >= fillGlyph) {
#if defined(GLYPHS) && defined(DISCS)
        float field = fill == fillGlyph ? textureLod(glyphs, uv, 0.0).r : 1.0 - 0.5 * length(uv);
#elif defined(GLYPHS)
        float field = textureLod(glyphs, uv, 0.0).r;
#else
        float field = 1.0 - 0.5 * length(uv);
#endif
        float inside = field - 0.5 + edge.x;
        float blur = max(length(vec2(dFdx(field), dFdy(field))) * 0.7 + edge.z, 1e-4);
        float face = smoothstep(-blur, blur, inside);
        float band = smoothstep(-blur, blur, inside + edge.y) - face;
        result = result * face + vec4(outlineColor.rgb, 1.0) * outlineColor.a * band;
    }
#endif

#ifdef HIDDEN_BY_SCENE
    result *= step(gl_FragCoord.z, texelFetch(sceneDepth, ivec2(gl_FragCoord.xy), 0).r);
#endif
    fragColor = result * color.a;
}

#endif
