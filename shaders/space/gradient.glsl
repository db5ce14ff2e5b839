uniform vec4 uGradient[8];

vec4 GradientAt(float t) {
    float x = clamp(t, 0.0, 0.9999) * 7.0;
    return mix(uGradient[int(x)], uGradient[int(x) + 1], fract(x));
}
