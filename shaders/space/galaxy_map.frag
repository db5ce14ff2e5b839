// A galaxy from above, with a radius of 1: young stars, old stars, dust and glowing gas, each as its square root.
#include "space/noise.glsl"

uniform int uArmCount;
uniform vec4 uCourses[12];  // Radius at the azimuth 0, tangent of the pitch, first and last azimuth.
uniform vec4 uLooks[12];    // Width, young stars, old stars.
uniform vec3 uBar;          // Direction and half length.

in vec2 vMapPoint;
out vec4 fragColor;

const float Turn = 6.2831853;

float Bell(float x) {
    return exp(-0.5 * x * x);
}

vec2 Rotate(vec2 p, float angle) {
    return cos(angle) * p + sin(angle) * vec2(p.y, -p.x);
}

// The arms' young stars, old stars, dust lanes and gas at a point.
vec4 Arms(vec2 p) {
    float r = length(p) + 1e-4, azimuth = atan(p.y, -p.x);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < uArmCount; ++i) {
        vec4 course = uCourses[i], look = uLooks[i];
        float level = log(course.x / r) / course.y;
        float winding = azimuth + Turn * round((level - azimuth) / Turn);
        float outward = (r - course.x * exp(-winding * course.y)) / (look.x * (0.65 + 0.9 * r));
        float fade = min(1.6, 0.5 * (course.w - course.z));
        float along = smoothstep(course.z - 0.3, course.z + fade, winding) * smoothstep(course.w + 0.3, course.w - 0.25, winding);
        sum += along * vec4(look.y * (Bell(outward - 0.2) + 0.18 * Bell(outward * 0.45)), look.z * Bell(outward * 0.55),
                            (0.4 + 0.6 * look.y) * Bell((outward + 0.85) * 2.1), look.y * Bell((outward + 0.1) * 1.3));
    }
    return sum;
}

// Two lanes of dust run along the leading edges of the bar.
float BarLanes(vec2 p) {
    vec2 q = vec2(dot(p, uBar.xy), dot(p, vec2(uBar.y, -uBar.x))) / uBar.z;
    q *= sign(q.x);
    float course = 0.17 * sqrt(q.x + 0.02) * (1.5 - q.x * q.x);
    return Bell((q.y - course) * 17.0) * smoothstep(0.03, 0.25, q.x) * smoothstep(1.15, 0.7, q.x);
}

void main() {
    vec2 p = vMapPoint * 2.0 - 1.0;
    float r = length(p);
    // Clouds are drawn out by the galaxy's turning, into feathers that cross the arms.
    vec2 sheared = Rotate(p, 1.25 * log(r + 0.06));
    vec2 wound = Rotate(p, 3.4 * log(r + 0.04));
    vec2 bent = p + 0.02 * vec2(Fbm(vec3(p * 7.0, 1.0), 4, 0.6), Fbm(vec3(p * 7.0, 9.0), 4, 0.6));
    vec4 arms = Arms(bent);

    float clouds = Fbm(vec3(sheared * 13.0, 3.0), 5, 0.68);
    float wisps = Fbm(vec3(wound * 4.5 + 0.25 * clouds, 5.0), 3, 0.6);
    float feathers = 1.0 - abs(Fbm(vec3(sheared * 11.0, 17.0), 5, 0.62)) * 4.5;
    float grain = Fbm(vec3(p * 70.0, 2.0), 3, 0.85);
    float knots = Fbm(vec3(p * 46.0, 21.0), 3, 0.55) + 0.55 * clouds;

    float rim = smoothstep(1.0, 0.62, r), beyondBar = smoothstep(0.55 * uBar.z, 1.25 * uBar.z, r);
    float between = 0.09 * exp(3.0 * wisps) * beyondBar;
    float young = (arms.x + between) * exp(1.5 * clouds + 0.9 * grain) * exp(-2.1 * r) * 0.85 * rim;
    float old = exp(-4.3 * r) * (0.62 + 0.6 * arms.y) * (1.0 + 0.16 * grain + 0.25 * wisps) * rim;
    float lanes = (arms.z + 0.45 * BarLanes(bent)) * exp(-2.2 * clouds - 0.9 * grain);
    float threads = pow(max(feathers, 0.0), 2.5) * (0.2 + 0.55 * min(arms.x, 1.0) + 0.9 * max(-wisps, 0.0)) * (1.0 - 1.2 * grain);
    float dust = (0.05 + 0.5 * lanes + 0.45 * threads) * smoothstep(0.02, 0.2, r) * smoothstep(0.92, 0.35, r);
    float gas = arms.w * pow(smoothstep(0.14, 0.62, knots), 2.0) * smoothstep(0.95, 0.4, r);
    fragColor = sqrt(clamp(vec4(young, old, dust, gas), 0.0, 1.0));
}
