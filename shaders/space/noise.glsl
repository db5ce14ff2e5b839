vec4 Hash4(uvec4 n) {
    n = (n ^ (n >> 15u)) * 0x2c1b3c6du;
    n = (n ^ (n >> 13u)) * 0x297a2d39u;
    return vec4(ivec4(n >> 8u)) / 16777216.0;
}

const uvec3 CellStride = uvec3(73856093u, 19349663u, 83492791u);

uint CellKey(vec3 cell) {
    uvec3 k = uvec3(ivec3(cell)) * CellStride;
    return k.x + k.y + k.z;
}

// Smooth noise: x is the value, from -1 to 1, and yzw its gradient.
vec4 NoiseWithSlope(vec3 p) {
    vec3 cell = floor(p), f = p - cell;
    vec3 s = f * f * (3.0 - 2.0 * f), ds = 6.0 * f * (1.0 - f);
    uvec4 keys = CellKey(cell) + uvec4(0u, CellStride.y, CellStride.z, CellStride.y + CellStride.z);
    vec4 low = Hash4(keys), dx = Hash4(keys + CellStride.x) - low, x = low + dx * s.x;
    vec2 dy = x.yw - x.xz, y = x.xz + dy * s.y, dxy = mix(dx.xz, dx.yw, s.y);
    vec3 slope = vec3(mix(dxy.x, dxy.y, s.z), mix(dy.x, dy.y, s.z), y.y - y.x) * ds;
    return vec4(mix(y.x, y.y, s.z) * 2.0 - 1.0, slope * 2.0);
}

float Noise(vec3 p) {
    return NoiseWithSlope(p).x;
}

// Each octave is turned, so that the lattice never shows.
const mat3 OctaveTurn = mat3(0.0, 0.8, 0.6, -0.8, 0.36, -0.48, -0.6, -0.48, 0.64);

float Fbm(vec3 p, int octaves, float roughness) {
    float sum = 0.0, weight = 0.55;
    for (int i = 0; i < octaves; ++i) {
        p = OctaveTurn * p;
        sum += weight * Noise(p);
        p *= 2.07;
        weight *= roughness;
    }
    return sum;
}

vec3 Swirl(vec3 p) {
    return vec3(Noise(OctaveTurn * p), Noise(p * OctaveTurn + 17.3), Noise(p.zxy + 41.7));
}
