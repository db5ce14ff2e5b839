// Bodies are traced in their own space, where they are unit spheres about the origin.
#include "space/light.glsl"

uniform vec3 uEye;
uniform vec3 uLight;  // Towards the light.
uniform vec3 uLightColor;
uniform float uPixel;  // The width of a pixel at the body's centre.
uniform float uTime;
uniform sampler2D uNoise;  // Four tiling fractal fields.

in vec3 vPoint;
out vec4 fragColor;

const float Pi = 3.14159265;

struct Sight {
    vec3 ray;
    vec3 nearest;  // The point of the ray that is nearest to the centre,
    float miss;    // and its distance from the centre.
};

Sight Look() {
    vec3 ray = normalize(vPoint - uEye);
    vec3 nearest = vPoint - ray * dot(vPoint, ray);
    return Sight(ray, nearest, length(nearest));
}

// Where the ray enters a sphere, as a direction; the limb for a ray that passes by.
vec3 Hit(Sight s, float radius) {
    return normalize(s.nearest - s.ray * sqrt(max(radius * radius - s.miss * s.miss, 0.0)));
}

float Coverage(Sight s, float radius) {
    return Saturate((radius - s.miss) / uPixel + 0.5);
}

// 0 where the sphere of this radius hides vPoint, else 1.
float Unhidden(Sight s, float radius) {
    return dot(vPoint, s.ray) < 0.0 && dot(vPoint, vPoint) > radius * radius * 0.98 ? 1.0 : 1.0 - Coverage(s, radius);
}

// Where a direction lies on a map of longitude and latitude, north at the top.
vec2 MapPoint(vec3 n) {
    return vec2(atan(n.z, n.x) / (2.0 * Pi) + 0.5, 0.5 - asin(clamp(n.y, -1.0, 1.0)) / Pi);
}

vec4 NoiseAt(vec2 p) {
    return textureLod(uNoise, p, 0.0);
}

// How many of a map's columns one pixel spans about a direction: they crowd together towards the poles.
float ColumnsPerPixel(sampler2D map, vec3 n) {
    return uPixel * float(textureSize(map, 0).x) / (2.0 * Pi * max(length(n.xz), 1e-3));
}

// A map's colour. Where a pixel spans several of its columns it is the mean of taps across them, so that the columns
// that meet at a pole show neither streaks nor a pinch.
vec4 MapAt(sampler2D map, vec3 n, vec2 uv) {
    float columns = ColumnsPerPixel(map, n);
    if (columns < 3.0) return textureLod(map, uv, 0.0);
    int taps = int(min(columns * 0.5, 8.0));
    float span = min(columns / float(textureSize(map, 0).x), 1.0), apart = span / float(taps);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < taps; ++i) sum += textureLod(map, vec2(uv.x + (float(i) + 0.5) * apart - span * 0.5, uv.y), 0.0);
    return sum / float(taps);
}

// Noise that wraps a body: by longitude and latitude, and across the caps, where those would pinch. `scale` counts
// its cycles round the equator and from pole to pole.
vec4 NoiseOn(vec3 n, vec2 uv, vec2 scale) {
    float cap = smoothstep(0.8, 0.93, abs(n.y));
    vec4 noise = cap < 1.0 ? NoiseAt(uv * scale) : vec4(0.5);
    return cap > 0.0 ? mix(noise, NoiseAt(n.xz * (scale.x / (2.0 * Pi)) + 0.5), cap) : noise;
}

// The screen brightness of a matt surface; the terminator is softened as by twilight.
float Daylight(float cosine) {
    float lit = Saturate((cosine + 0.06) / 1.06);
    return sqrt(lit) * smoothstep(0.0, 0.3, lit) * 0.75 + lit * 0.33;
}
