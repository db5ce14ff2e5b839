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
    vec3 p = OctaveTurn * n * (9.0 + uBoil.y * 0.36);
    float cells = 0.75 - abs(Noise(p + drift)) - abs(Noise(OctaveTurn * p * 1.7 - drift * 1.3));
    float boil = -cells * smoothstep(0.0, 0.35, facing) + 0.7 * Noise(p * 0.23 + drift * 0.4);

    vec2 marks = textureLod(uSpots, MapPoint(n), 0.0).rg;  // Dark spots, bright faculae.
    float spots = Saturate(marks.r * abs(uSpotStrength));
    vec3 base = uSpotStrength < 0.0 ? uColor - uSpotColor * uSpotStrength * (1.0 - 0.8 * spots)
                                    : mix(uColor, uSpotColor, spots * 0.8);
    float peak = max(max(base.r, base.g), max(base.b, 1e-3));
    float heat = (0.42 + 0.58 * sqrt(facing)) * (1.0 + boil * (0.12 + 0.42 * uBoil.x)) * (0.9 + 0.2 * uBoil.z);
    heat = max(heat * (1.0 + marks.g * 0.55) * (1.0 - 0.72 * spots), 0.0);
    // Cooler gas shows the star's colour deeper, hotter gas burns towards white.
    vec3 hue = pow(max(base / peak, 0.02), vec3(mix(4.6, 1.5, Saturate(heat))));
    vec3 light = (hue * 2.9 + 0.3 * heat * heat * heat) * heat * heat * sqrt(peak);
    light += uRimColor * uRimColor * pow(1.0 - facing, 3.0) * 1.3;
    fragColor = vec4(RollOff(light), 1.0) * Coverage(s, 1.0);
}
