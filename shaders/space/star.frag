#include "space/body.glsl"
#include "space/noise.glsl"

uniform sampler2D uSpots;
uniform vec3 uColor;
uniform vec3 uRimColor;
uniform vec3 uSpotColor;
uniform float uSpotStrength;  // Below 0 the surface shines in uSpotColor everywhere but in the spots.
uniform vec4 uBoil;           // Strength, tile, bias, speed.

void main() {
    Sight s = Look();
    vec3 n = Hit(s, 1.0);
    float facing = max(-dot(n, s.ray), 0.0), drift = uTime * uBoil.w * 0.05;
    vec3 p = OctaveTurn * n * (11.0 + uBoil.y * 0.36);
    float swell = Noise(p * 0.2 + drift * 0.4);
    float cells = abs(Noise(p + drift + swell)) + abs(Noise(OctaveTurn * p * 1.6 - drift * 1.3)) - 0.65;
    float boil = cells * smoothstep(0.0, 0.4, facing) + 0.55 * swell;

    vec2 marks = MapAt(uSpots, n, MapPoint(n)).rg;  // Dark spots, bright faculae.
    float spots = Saturate(marks.r * sqrt(abs(uSpotStrength)) * (0.85 - cells * 0.2));
    vec3 base = uSpotStrength < 0.0 ? max(uColor, uSpotColor * (0.8 - 0.12 * uSpotStrength)) : mix(uColor, uSpotColor, spots * 0.5);
    float peak = max(max(base.r, base.g), base.b);
    peak = mix(peak, 1.0, smoothstep(0.72, 0.85, peak) * 0.8);
    float heat = (0.5 + 0.53 * facing) * (1.0 + boil * (0.1 + 0.26 * uBoil.x)) * (0.92 + 0.14 * uBoil.z);
    heat = max(heat * (1.0 + marks.g * 0.22) * (1.0 - 0.68 * spots), 0.0);
    // Cooler gas shows the star's colour deeper, hotter gas burns towards white.
    vec3 hue = pow(GasHue(base), vec3(mix(3.6, 1.9, Saturate(heat))));
    // On the way to white, red passes through yellow and blue through cyan.
    vec3 burn = vec3(max(hue.r, hue.b), 0.6 + 0.8 * hue.b, hue.b) * 0.8 * pow(heat, 5.0) * peak * peak * peak;
    vec3 light = (hue * 4.2 + burn) * heat * heat * peak * peak;
    // A white star burns out in all three channels at once, and would lose its grain.
    light *= 1.0 - 0.35 * min(min(hue.r, hue.g), hue.b);
    light += GasHue(uRimColor) * length(uRimColor) * pow(1.0 - facing, 4.0) * 0.5;
    fragColor = vec4(RollOff(light), 1.0) * Coverage(s, 1.0);
}
