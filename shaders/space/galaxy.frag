// Traces a galaxy of radius 1. The layers' densities across the plane and the bulge are summed exactly, so a few
// steps through the map are enough.
#include "space/light.glsl"

uniform sampler2D uMap;
uniform vec3 uEye;
uniform float uRadius;
uniform vec3 uBar;  // Direction and half length.
uniform float uBrightness;
uniform int uSteps;
uniform float uTexelsPerPixel;  // At a distance of 1.

in vec3 vRay;
out vec4 fragColor;

const float Slab = 0.085;
const vec3 Heights = vec3(0.015, 0.044, 0.0125);  // Of the young stars, the old stars and the dust.
const vec3 YoungLight = vec3(0.42, 0.66, 1.25) * 2.5;
const vec3 OldLight = vec3(1.0, 0.77, 0.62) * 1.9;
const vec3 GasLight = vec3(1.0, 0.22, 0.42) * 2.6;
const vec3 Reddening = vec3(0.72, 1.0, 1.3) * 3.4;

// The share of a layer, from -1/2 to 1/2, that lies below a height.
vec3 Below(float y) {
    vec3 x = y / Heights;
    x *= inversesqrt(1.0 + x * x);
    return x * (0.75 - 0.25 * x * x);
}

// The light of a lump with these half axes along the whole ray, and the distance at which the ray is nearest to it.
vec2 Lump(vec3 eye, vec3 ray, vec3 axes) {
    vec3 o = eye / axes, d = ray / axes;
    float slow = inversesqrt(dot(d, d)), nearest = -dot(o, d) * slow * slow;
    vec3 miss = o + d * nearest;
    float spread = 1.0 + dot(miss, miss);
    float ahead = nearest / slow;
    return vec2(slow / (axes.y * spread * spread) * (0.5 + 0.5 * ahead * inversesqrt(spread + ahead * ahead)), nearest);
}

vec3 InBarSpace(vec3 v) {
    return vec3(dot(v.xz, uBar.xy), v.y, dot(v.xz, vec2(uBar.y, -uBar.x)));
}

// The bar, the bulge and the nucleus; w is the distance to their middle.
vec4 Centre(vec3 eye, vec3 ray) {
    vec3 o = InBarSpace(eye), d = InBarSpace(ray);
    vec2 bar = Lump(o, d, uBar.z * vec3(1.05, 0.15, 0.26));
    vec2 bulge = Lump(o, d, uBar.z * vec3(0.46, 0.34, 0.3));
    vec2 nucleus = Lump(o, d, uBar.z * vec3(0.1, 0.07, 0.1));
    vec3 light = vec3(1.0, 0.68, 0.42) * 1.7 * bar.x + vec3(1.0, 0.71, 0.46) * 1.25 * bulge.x + vec3(1.0, 0.9, 0.7) * 2.0 * nucleus.x;
    // The glow must be gone at the walls of the box that is drawn.
    vec3 squeeze = vec3(1.1, 4.2, 1.1), e = eye * squeeze, f = normalize(ray * squeeze), miss = e - f * min(dot(e, f), 0.0);
    float inside = Saturate(1.0 - dot(miss, miss));
    return vec4(light * inside * sqrt(inside), bulge.y);
}

void main() {
    vec3 eye = uEye / uRadius, ray = normalize(vRay);
    ray.y = abs(ray.y) < 1e-4 ? 1e-4 : ray.y;
    vec4 centre = Centre(eye, ray);

    // The stretch of the ray within the disk's cylinder and slab.
    float flatLength2 = max(dot(ray.xz, ray.xz), 1e-6), middle = -dot(eye.xz, ray.xz) / flatLength2;
    vec2 closest = eye.xz + ray.xz * middle;
    float halfChord = sqrt(max(1.0 - dot(closest, closest), 0.0) / flatLength2);
    float plane = -eye.y / ray.y, halfSlab = Slab / abs(ray.y);
    float near = max(max(middle - halfChord, plane - halfSlab), 0.0);
    float far = max(min(middle + halfChord, plane + halfSlab), near);

    float stride = (far - near) / float(uSteps), slant = 1.0 / abs(ray.y);
    float sharp = log2(max(plane, 0.0) * uTexelsPerPixel * sqrt(slant) + 1e-3) - 0.4;
    // A grazing ray blurs what it crosses; steeper ones keep the plane sharp.
    float grazing = smoothstep(0.22, 0.03, abs(ray.y));
    float level = mix(max(sharp, 0.0), 3.6, grazing);

    // From the side the old stars and the bulge are what shows; the dust hides the young ones.
    centre.rgb *= 1.0 + 1.6 * grazing;
    vec3 light = vec3(0.0), through = vec3(1.0), below = Below(eye.y + ray.y * near);
    float bulgePassed = 0.0;
    for (int i = 0; i < uSteps; ++i) {
        float from = near + stride * float(i), to = from + stride;
        float at = mix(mix(plane, from + 0.5 * stride, 0.12), from + 0.5 * stride, grazing);
        vec4 map = textureLod(uMap, (eye.xz + ray.xz * at) * 0.5 + 0.5, level);
        map *= map;
        map.xw *= 1.0 - 0.75 * grazing;
        vec3 next = Below(eye.y + ray.y * to), column = abs(next - below) * slant;
        below = next;

        float past = (to - centre.w) / (0.25 * uBar.z);
        float bulgeShare = 0.5 + 0.5 * past * inversesqrt(1.0 + past * past);
        vec3 shine = (YoungLight * map.x + GasLight * map.w) * column.x + OldLight * map.y * column.y;
        shine += centre.rgb * (bulgeShare - bulgePassed);
        bulgePassed = bulgeShare;

        vec3 depth = Reddening * map.z * column.z;
        vec3 passes = 1.0 / (1.0 + depth * (1.0 + 0.5 * depth));
        light += through * shine * (0.25 + 0.75 * passes) / (1.0 + 0.1 * depth);
        through *= passes;
    }
    light += through * centre.rgb * (1.0 - bulgePassed);
    // The eye adapts: a slanting view gathers more light, and is dimmed by part of that.
    light *= uBrightness * mix(0.5, 1.0, abs(ray.y));
    vec3 shown = RollOff(light);
    fragColor = vec4(shown + Dither() * step(0.004, shown.r), max(1.0 - through.g, shown.r) * 0.85);
}
