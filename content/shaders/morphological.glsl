// Morphological anti-aliasing. FIND_EDGES marks each pixel's left and lower edge. The second pass follows each edge to
// its ends, takes the staircase for the straight line that it stands for, and blends by the area under that line.

#ifdef FRAGMENT

uniform sampler2D source;
uniform sampler2D edges;
uniform vec4 shape; // The least contrast of an edge, and the farthest that one is followed.

ivec2 Inside(ivec2 pixel) {
    return clamp(pixel, ivec2(0), ivec2(picture.xy) - 1);
}

vec4 ColorAt(ivec2 pixel) {
    return texelFetch(source, Inside(pixel), 0);
}

#ifdef FIND_EDGES

float Contrast(ivec2 pixel, ivec2 toward) {
    vec4 change = abs(ColorAt(pixel) - ColorAt(pixel + toward));
    return max(max(change.r, change.g), max(change.b, change.a));
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec2 contrast = vec2(Contrast(pixel, ivec2(-1, 0)), Contrast(pixel, ivec2(0, -1)));
    // A faint edge beside a strong one would only cut the strong one short.
    float strongest = max(max(contrast.x, contrast.y), max(Contrast(pixel, ivec2(1, 0)), Contrast(pixel, ivec2(0, 1))));
    fragColor = vec4(step(max(shape.x, strongest * 0.5), contrast), 0.0, 0.0);
}

#else

bool HasEdge(ivec2 pixel, ivec2 toward) {
    vec2 marks = texelFetch(edges, Inside(max(pixel, pixel + toward)), 0).rg;
    return (toward.x != 0 ? marks.r : marks.g) > 0.5;
}

int Follow(ivec2 pixel, ivec2 toward, ivec2 along) {
    int steps = 0;
    while (steps < int(shape.y) && HasEdge(pixel + along * (steps + 1), toward))
        ++steps;
    return steps;
}

// How much of this pixel belongs to its neighbour.
float Coverage(ivec2 pixel, ivec2 toward) {
    if (!HasEdge(pixel, toward))
        return 0.0;
    ivec2 along = toward.yx;
    ivec2 steps = ivec2(Follow(pixel, toward, along), Follow(pixel, toward, -along));
    vec2 turnsThisWay = vec2(HasEdge(pixel + along * steps.x, along), HasEdge(pixel - along * steps.y, -along));
    float run = float(steps.x + steps.y + 1);
    vec2 area = turnsThisWay * max(0.5 - (vec2(steps) + 0.5) / run, run == 1.0 ? 0.125 : 0.0);
    return max(area.x, area.y);
}

void main() {
    const ivec2 sides[4] = ivec2[](ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1));
    ivec2 pixel = ivec2(uv * picture.xy);
    vec4 middle = ColorAt(pixel);
    vec4 change = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i < 4; ++i) {
        float coverage = Coverage(pixel, sides[i]);
        if (coverage > 0.0)
            change += (ColorAt(pixel + sides[i]) - middle) * coverage;
        total += coverage;
    }
    fragColor = middle + change / max(total, 1.0);
}

#endif
#endif
