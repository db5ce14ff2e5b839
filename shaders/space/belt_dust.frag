// A belt seen from afar: many faint points of steady size on screen, in rings that turn the slower the farther out.
#include "space/light.glsl"
#include "space/noise.glsl"
#include "space/belt.glsl"

uniform vec3 uEdges;     // Inner radius, outer radius, half thickness.
uniform float uTurn;     // Radians that the inner edge has turned.
uniform vec3 uColor;
uniform vec3 uEye;
uniform float uAmong;    // 1 for an eye among the rocks, 0 for one well away from them.

in vec3 vPoint;
out vec4 fragColor;

const float Tau = 6.2831853;
// Pixels between neighbouring points at the least.
const float Spacing = 4.0;

// How far a ring of this radius has turned: the farther out, the slower.
float Turned(float ringRadius) {
    float inward = uEdges.x / ringRadius;
    return uTurn * inward * sqrt(inward);
}

// The light of the points of one grid whose cells are `cell` wide, at a point `across` the belt and `angle` round.
// A point lies within its cell, so only the cell's own point is near enough to count; its offset from here is taken
// along and across the ring, where it is small, with no sine or cosine.
float Points(float cell, float across, float radius, float angle, mat2 toScreen, uint level) {
    float ring = floor(across / cell);
    float share = (ring + 0.5) * cell / (uEdges.y - uEdges.x);
    float crowd = smoothstep(0.0, 0.3, share) * smoothstep(1.0, 0.6, share) * 0.75;
    if (crowd <= 0.0) return 0.0;
    float ringRadius = uEdges.x + (ring + 0.5) * cell;
    float cells = max(floor(Tau * ringRadius / cell), 1.0);
    float turned = fract((angle - Turned(ringRadius)) / Tau) * cells;
    float slot = floor(turned);
    vec4 dice = Hash4(CellKey(vec3(ring, slot, float(level))) + uvec4(5u, 6u, 7u, 8u));
    if (dice.w > crowd) return 0.0;
    vec2 offset = vec2((slot + 0.2 + 0.6 * dice.x - turned) / cells * Tau * radius,
                       uEdges.x + (ring + 0.2 + 0.6 * dice.y) * cell - radius);
    vec2 pixels = toScreen * offset;
    return exp(-dot(pixels, pixels) * 1.6) * (0.35 + 0.65 * dice.z * dice.z);
}

void main() {
    float radius = length(vPoint.xz);
    float across = radius - uEdges.x;
    if (across < 0.0 || radius > uEdges.y) discard;
    float depth = 1.0 / gl_FragCoord.w;
    float rocks = RocksShow(depth);
    // Dust throws the Sun's light forwards: the stretch of the belt that lies towards the Sun is the brightest.
    vec3 ray = normalize(vPoint - uEye);
    float towardsSun = max(dot(ray, normalize(-vPoint)), 0.0);
    float phase = 0.7 + 1.6 * towardsSun * towardsSun * towardsSun;
    // From among the rocks, the dust too fine to see one by one glows as a band, the brighter the more of it the sight
    // crosses, and gathered about the Sun, where it throws the most light forwards; from afar it is too faint to show.
    float share = across / (uEdges.y - uEdges.x);
    float band = smoothstep(0.0, 0.3, share) * smoothstep(1.0, 0.6, share) * uAmong * (1.0 - smoothstep(0.5, 2.0, depth));
    float glow = 0.3 + 2.4 * pow(towardsSun, 8.0);
    // Grazing the far rim, the sight leaves the dust: the band fades there rather than ending in a hard line.
    vec3 haze = uColor * band * glow * 0.08 * smoothstep(0.0, 0.2, abs(ray.y)) / max(abs(ray.y), 0.12);
    if (rocks >= 1.0) {
        fragColor = vec4(RollOff(haze), 0.0);
        return;
    }
    float angle = atan(vPoint.x, vPoint.z);
    // From the plane of the belt to pixels on screen, and the same along and across the ring.
    mat2 fromScreen = mat2(dFdx(vPoint.xz), dFdy(vPoint.xz));
    vec2 outward = vPoint.xz / max(radius, 1e-6), along = vec2(outward.y, -outward.x);
    mat2 toScreen = inverse(fromScreen) * mat2(along, outward);
    // Seen aslant, cells as long as a pixel is at its longest would leave the belt thin; as small as its area allows,
    // they would crowd into a haze.
    float pixel = sqrt(sqrt(abs(determinant(fromScreen))) * max(length(fromScreen[0]), length(fromScreen[1])));
    float level = log2(max(pixel * Spacing / (uEdges.y - uEdges.x), 1e-6) * 512.0);
    float fine = floor(level), blend = level - fine;
    float cell = (uEdges.y - uEdges.x) / 512.0 * exp2(fine);
    float light = 0.0;
    if (blend < 0.99) light += Points(cell, across, radius, angle, toScreen, uint(fine + 64.0)) * (1.0 - blend);
    if (blend > 0.01) light += Points(cell * 2.0, across, radius, angle, toScreen, uint(fine + 65.0)) * blend;
    if (light < 0.002 && band <= 0.0) discard;
    fragColor = vec4(RollOff(uColor * light * 0.8 * phase * (1.0 - rocks) + haze), 0.0);
}
