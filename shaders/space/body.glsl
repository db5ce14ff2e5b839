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

// The screen brightness of a matt surface; the terminator is softened as by twilight.
float Daylight(float cosine) {
    float lit = Saturate((cosine + 0.06) / 1.06);
    return sqrt(lit) * smoothstep(0.0, 0.3, lit) * 0.75 + lit * 0.33;
}
