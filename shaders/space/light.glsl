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
