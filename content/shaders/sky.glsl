// A gradient from the fog up to the sky's colour, with a sun and drifting clouds, wherever no mesh stands.

#ifdef FRAGMENT

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 place) {
    vec2 cell = floor(place);
    vec2 t = smoothstep(0.0, 1.0, fract(place));
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

void main() {
    vec3 ray = normalize(eyeForward.xyz + eyeRight.xyz * (uv.x * 2.0 - 1.0) + eyeUp.xyz * (uv.y * 2.0 - 1.0));
    float height = clamp(ray.y * 2.4, 0.0, 1.0);
    vec3 sky = mix(fogColor.rgb, skyColor.rgb, height * (2.0 - height));
#ifdef FINE_DETAIL
    float nearSun = dot(ray, toSun.xyz);
    sky = mix(sky, sunColor.rgb, smoothstep(0.9965, 0.9968, nearSun) * 0.8 + smoothstep(0.96, 1.0, nearSun) * 0.2);
    vec2 overhead = ray.xz / (max(ray.y, 0.0) + 0.22) * 1.6 + eye.w * 0.015;
    float cloud = Noise(overhead) * 0.72 + Noise(overhead * 3.3) * 0.28 - mix(0.82, 0.3, skyColor.w);
    vec3 cloudColor = mix(sunColor.rgb, mix(sunColor.rgb, ambientColor.rgb, 0.25), smoothstep(0.09, 0.1, cloud));
    sky = mix(sky, cloudColor, smoothstep(0.0, 0.008, cloud) * smoothstep(0.02, 0.16, ray.y) * 0.9);
#endif
    fragColor = vec4(sky, 1.0);
}

#endif
