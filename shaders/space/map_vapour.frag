// r: patches, such as clouds or star spots. g: the field that they were cut from, or the bright rims about them.
// A star spot is a dark umbra within a broader, half dark penumbra.
// uShape: frequency, threshold of the patches, their softness, twist of the storms (0 for star spots).
#include "space/map.glsl"

void main() {
    vec3 n = Direction();
    float windy = min(uShape.w, 1.0);
    vec3 p = Storms(n, 1.9, uShape.w) * uShape.x * vec3(1.0, 1.0 + 0.9 * windy, 1.0) + uSeed;
    p += Swirl(p * 1.2) * 0.38;
    float field = 0.5 + 0.5 * Fbm(p, 7, 0.6 + 0.08 * windy);
    float patches = smoothstep(uShape.y, uShape.y + uShape.z, field);
    float penumbra = smoothstep(uShape.y - 0.05, uShape.y + 0.02, field);
    float umbra = smoothstep(uShape.y + uShape.z * 0.45, uShape.y + uShape.z * 1.1, field);
    patches = mix(penumbra * 0.45 + umbra * 0.55, patches, windy);
    float rims = smoothstep(uShape.y - 0.2, uShape.y - 0.05, field) * (1.0 - mix(penumbra, patches, windy));
    fragColor = vec4(patches, mix(rims * rims, field, windy), 0.0, 1.0);
}
