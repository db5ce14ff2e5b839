// With uColored the land's colours from the palette, without it its height and slopes.
// uShape: frequency of the land masses, share of ridges, of craters, of cracks.
#include "space/map.glsl"

uniform bool uColored;

// At most one crater to a cell. x is the height, yzw its gradient.
vec4 Craters(vec3 p, inout float ejecta) {
    vec3 cell = floor(p);
    vec4 dice = Hash4(CellKey(cell) + uvec4(1u, 2u, 3u, 4u));
    float radius = 0.14 + 0.17 * dice.w;
    vec3 arm = p - cell - 0.5 - (dice.xyz - 0.5) * (1.0 - radius * 3.2);
    float x = length(arm) / radius, skirt = max(1.6 - x, 0.0) / 0.6;
    float height = x < 1.0 ? x * x * x * 1.3 - 1.0 : 0.3 * skirt * skirt;
    float slope = x < 1.0 ? 3.9 * x * x : -skirt;
    ejecta += height * (dice.x + 0.2);
    return vec4(height * radius, normalize(arm) * slope);
}

// Features finer than the map's texels would only be grain.
float Resolved(float frequency) {
    return 1.0 - smoothstep(90.0, 170.0, frequency);
}

void main() {
    vec3 n = Direction();
    vec3 p = n * uShape.x + uSeed;
    p += Swirl(p * 1.3) * 0.28;
    mat3 turn = OctaveTurn;
    float height = 0.5, weight = 0.2, frequency = 1.0, cracks = 0.0, ejecta = 0.0;
    vec3 slope = vec3(0.0);
    for (int i = 0; i < 7; ++i) {
        vec4 wave = NoiseWithSlope(turn * p * frequency);
        if (i >= 1 && i <= 3) cracks = max(cracks, 1.0 - abs(wave.x) * 55.0 / frequency);
        if (i > 0) wave = mix(wave, vec4(0.56, 0.0, 0.0, 0.0) - wave * sign(wave.x) * 1.8, uShape.y);
        wave *= Resolved(frequency * uShape.x);
        height += wave.x * weight;
        slope += wave.yzw * turn * weight * frequency * (i < 2 ? 0.4 : 1.0);
        weight *= 0.54;
        frequency *= 2.03;
        turn = OctaveTurn * turn;
    }
    slope *= 0.42 * (0.45 + smoothstep(0.4, 0.7, height)) * (1.0 - 0.5 * uShape.z);
    frequency = 1.6 * uShape.x;
    for (int i = 0; i < 5; ++i) {
        vec4 crater = Craters(turn * n * frequency + uSeed, ejecta) * uShape.z * Resolved(frequency * 2.0);
        height += crater.x / frequency * 0.7;
        slope += crater.yzw * turn * 0.3;
        frequency *= 1.75;
        turn = OctaveTurn * turn;
    }

    float soil = Fbm(p * 1.4 + 31.0, 6, 0.62);
    vec3 color = Palette(0.5 + (height - 0.5) * 1.9 + soil * 0.42 + ejecta * uShape.z * 0.22);
    vec3 east = normalize(vec3(-n.z, 0.0, n.x)), south = cross(n, east);
    vec3 relief = vec3(height, dot(slope, east) * 0.5 + 0.5, dot(slope, south) * 0.5 + 0.5);
    fragColor = vec4(uColored ? mix(color, uPalette[0].rgb, cracks * uShape.w) : relief, 1.0);
}
