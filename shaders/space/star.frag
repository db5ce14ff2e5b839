#include "space/body.glsl"
#include "space/noise.glsl"

uniform sampler2D uSpots;
uniform vec3 uColor;
uniform vec3 uRimColor;
uniform vec3 uSpotColor;
uniform float uSpotStrength;  // Below 0 the surface shines in uSpotColor everywhere but in the spots.
uniform vec4 uBoil;           // Strength, tile, bias, speed.

// Granules are this much finer than the tile says, so that they are far smaller than the spots.
const float GranuleScale = 3.5;

void main() {
    Sight s = Look();
    vec3 n = Hit(s, 1.0);
    float facing = max(-dot(n, s.ray), 0.0), drift = uTime * uBoil.w * 0.05;
    float tile = 11.0 + uBoil.y * 0.36;
    vec3 p = OctaveTurn * n * tile;
    float swell = Noise(p * 0.2 + drift * 0.4);
    // Where granules would be smaller than a couple of pixels they fade out rather than shimmer.
    vec3 g = p * GranuleScale;
    float seen = smoothstep(1.5, 3.5, 1.0 / (tile * GranuleScale * uPixel));
    float cells = (abs(Noise(g + drift + swell)) + abs(Noise(OctaveTurn * g * 1.6 - drift * 1.3)) - 0.65) * seen;
    float boil = cells * smoothstep(0.0, 0.4, facing) + 0.55 * swell;

    vec2 marks = MapAt(uSpots, n, MapPoint(n)).rg;  // Dark spots, bright faculae.
    float strength = Saturate(sqrt(abs(uSpotStrength)));
    float penumbra = smoothstep(0.08, 0.3, marks.r) * strength, umbra = smoothstep(0.6, 0.85, marks.r) * strength;
    vec3 base = uSpotStrength < 0.0 ? max(uColor, uSpotColor * (0.8 - 0.12 * uSpotStrength)) : mix(uColor, uSpotColor, penumbra * 0.5);
    float peak = max(max(base.r, base.g), base.b);
    peak = mix(peak, 1.0, smoothstep(0.72, 0.85, peak) * 0.8);
    float heat = (0.5 + 0.53 * facing) * (1.0 + boil * (0.1 + 0.26 * uBoil.x)) * (0.92 + 0.14 * uBoil.z);
    heat = max(heat * (1.0 + marks.g * 0.22), 0.0);
    // Cooler gas shows the star's colour deeper, hotter gas burns towards white.
    vec3 hue = pow(GasHue(base), vec3(mix(3.6, 1.9, Saturate(heat))));
    // On the way to white, red passes through yellow and blue through cyan.
    vec3 burn = vec3(max(hue.r, hue.b), 0.6 + 0.8 * hue.b, hue.b) * 0.8 * pow(heat, 5.0) * peak * peak * peak;
    vec3 light = (hue * 4.2 + burn) * heat * heat * peak * peak;
    // A white star burns out in all three channels at once, and would lose its grain.
    light *= 1.0 - 0.35 * min(min(hue.r, hue.g), hue.b);
    light += GasHue(uRimColor) * length(uRimColor) * pow(1.0 - facing, 4.0) * 0.5;
    // A spot is cooler gas seen through the hot: a grey-brown penumbra at half the light about it, streaked by its
    // filaments, about a nearly dark umbra.
    vec3 shown = RollOff(light);
    float about = dot(shown, vec3(0.3, 0.45, 0.25));
    shown = mix(shown, vec3(0.66, 0.5, 0.35) * about * (1.3 - marks.r), penumbra);
    shown = mix(shown, vec3(0.2, 0.12, 0.07) * about, umbra);
    fragColor = vec4(shown, 1.0) * Coverage(s, 1.0);
}
