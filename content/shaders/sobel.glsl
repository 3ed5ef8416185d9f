// Draws lines where the picture's colours change.

#ifdef FRAGMENT

uniform sampler2D source;
uniform vec4 tint;
uniform vec4 shape; // The line's width in tenths of the picture's height, and the power.

vec4 At(float x, float y) {
    return texture(source, uv + vec2(x * picture.y / picture.x, y) * shape.x * 0.1);
}

void main() {
    vec4 rising = At(1.0, 1.0) - At(-1.0, -1.0);
    vec4 falling = At(1.0, -1.0) - At(-1.0, 1.0);
    vec4 across = rising + falling + 2.0 * (At(1.0, 0.0) - At(-1.0, 0.0));
    vec4 upward = rising - falling + 2.0 * (At(0.0, 1.0) - At(0.0, -1.0));
    float change = clamp(sqrt(dot(across, across) + dot(upward, upward)) * 0.5, 1e-5, 1.0);
    fragColor = mix(texture(source, uv), vec4(tint.rgb, 1.0), pow(change, shape.y) * tint.a);
}

#endif
