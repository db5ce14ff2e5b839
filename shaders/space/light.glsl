// Light as a screen value. Blended with Blend::Screen, such values add up as light does and never clip.
vec3 RollOff(vec3 light) {
    return 1.0 - exp(-light);
}

// Half a step of the screen's 256, to break up bands in faint glows.
float Dither() {
    return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
}

float Saturate(float x) {
    return clamp(x, 0.0, 1.0);
}

// A star's colour as its gas shows it: catalogue colours are pale, and once darkened, yellow would look olive
// and blue indigo.
vec3 GasHue(vec3 color) {
    vec3 hue = max(color / max(max(color.r, color.g), max(color.b, 1e-3)), 0.02);
    // Green stands for an unknown class; no star shines so, and it shows as a pale mint.
    hue = mix(hue, vec3(0.86, 1.0, 0.92), Saturate((hue.g - max(hue.r, hue.b)) * 2.0));
    float paleness = min(min(hue.r, hue.g), hue.b);
    hue.g *= 1.0 - 0.3 * max(hue.g - hue.b, 0.0) * hue.r;
    hue.g += 0.3 * max(hue.b - hue.g, 0.0) * step(hue.r, hue.g);
    return pow(hue, vec3(0.5 + paleness * 2.1));
}
