// Copies the picture to its target, with DEPTH_OF_FIELD, CHROMATIC_ABERRATION and VIGNETTE as asked.

#ifdef FRAGMENT

uniform sampler2D source;
uniform sampler2D sceneDepth;

const float maxBlurPixels = 6.0;
const int blurSamples = 10;
const float goldenAngle = 2.39996;
const float fringe = 0.016;

void main() {
    vec4 result = texture(source, uv);
    vec2 fromMiddle = uv - 0.5;

#ifdef DEPTH_OF_FIELD
    // What is in the middle stays sharp; from above, where all is equally far, the picture's rim blurs instead.
    float focus = min(EyeDistance(texture(sceneDepth, vec2(0.5, 0.42)).r), 16.0);
    float ahead = EyeDistance(texture(sceneDepth, uv).r);
    float defocus = ahead > focus ? smoothstep(3.0, 14.0, ahead - focus) : smoothstep(2.5, 1.0, ahead);
    defocus = max(defocus, smoothstep(0.3, 0.62, length(fromMiddle)));
    vec2 radius = defocus * maxBlurPixels * picture.z / picture.xy;
    for (int i = 1; i <= blurSamples; ++i) {
        float angle = float(i) * goldenAngle;
        result += texture(source, uv + vec2(cos(angle), sin(angle)) * sqrt(float(i) / float(blurSamples)) * radius);
    }
    result /= float(blurSamples + 1);
#endif

#ifdef CHROMATIC_ABERRATION
    vec2 shift = fromMiddle * length(fromMiddle) * fringe;
    result.r = texture(source, uv + shift).r;
    result.b = texture(source, uv - shift).b;
#endif

#ifdef VIGNETTE
    float dark = smoothstep(0.25, 0.75, length(fromMiddle));
    float dots = smoothstep(0.06, -0.06, Halftone(12.0) - dark * 0.7 + 0.06);
    result.rgb = mix(result.rgb, inkColor.rgb * result.a, dark * 0.6 + dots * 0.25);
#endif

    fragColor = result;
}

#endif
