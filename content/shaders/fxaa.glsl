// Fast approximate anti-aliasing: blurs along an edge, in the direction that four corner samples suggest.

#ifdef FRAGMENT

uniform sampler2D source;

const float minContrast = 0.07;
const float maxSpan = 2.0;

void main() {
    vec2 pixel = 1.0 / picture.xy;
    vec4 middle = textureLod(source, uv, 0.0);
    vec4 corners = vec4(Luma(textureLod(source, uv + pixel * vec2(-0.5, -0.5), 0.0).rgb),
                        Luma(textureLod(source, uv + pixel * vec2(0.5, -0.5), 0.0).rgb),
                        Luma(textureLod(source, uv + pixel * vec2(-0.5, 0.5), 0.0).rgb),
                        Luma(textureLod(source, uv + pixel * vec2(0.5, 0.5), 0.0).rgb));
    float darkest = min(min(min(corners.x, corners.y), min(corners.z, corners.w)), Luma(middle.rgb));
    float lightest = max(max(max(corners.x, corners.y), max(corners.z, corners.w)), Luma(middle.rgb));
    fragColor = middle;
    if (lightest - darkest < minContrast)
        return;

    vec2 along = vec2(dot(corners, vec4(-1, -1, 1, 1)), dot(corners, vec4(1, -1, 1, -1)));
    along /= max(length(along), 1e-4);
    vec2 far = clamp(along / (min(abs(along.x), abs(along.y)) * 8.0 + 1e-4), -maxSpan, maxSpan) * pixel;
    vec2 near = along * pixel * 0.5;
    vec4 narrow = (textureLod(source, uv - near, 0.0) + textureLod(source, uv + near, 0.0)) * 0.5;
    vec4 wide = narrow * 0.5 + (textureLod(source, uv - far, 0.0) + textureLod(source, uv + far, 0.0)) * 0.25;
    fragColor = Luma(wide.rgb) < darkest || Luma(wide.rgb) > lightest ? narrow : wide;
}

#endif
