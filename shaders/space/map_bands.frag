// uShape: number of bands, turbulence, twist of the storms, contrast.
#include "space/map.glsl"

void main() {
    vec3 n = Direction();
    vec3 p = Storms(Storms(n, 2.3, uShape.z), 6.1, uShape.z * 0.8);
    vec3 stretched = p * vec3(3.0, 9.0, 3.0) + uSeed;
    stretched += Swirl(stretched * 2.0) * 0.35;
    float rough = 0.55 + 0.45 * Noise(vec3(n.y * 6.0, uSeed.xy));
    float latitude = p.y + Fbm(stretched * 1.5, 5, 0.6) * 0.075 * uShape.y * rough;
    float bands = Fbm(vec3(latitude * uShape.x, uSeed.yz), 5, 0.62);
    vec3 color = Palette(0.55 + (bands + Fbm(stretched, 4, 0.6) * 0.16) * uShape.w);
    fragColor = vec4(mix(color, uPalette[1].rgb, smoothstep(0.72, 1.0, abs(latitude)) * 0.6), 1.0);
}
