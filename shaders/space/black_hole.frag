// A thin disk seen along bent light. Lengths here are in radii of the event horizon.
#include "space/body.glsl"

uniform float uHorizon;
uniform float uDiskEdge;
uniform vec3 uHot;
uniform vec3 uCool;

const float Shadow = 2.6;
const float LastOrbit = 2.6;

// The light (rgb) and opacity (a) of the disk at a radius and a bearing.
vec4 Disk(float radius, vec2 bearing, float approach) {
    float t = Saturate((radius - LastOrbit) / (uDiskEdge - LastOrbit));
    float turn = atan(bearing.y, bearing.x) / (2.0 * Pi);
    vec2 p = vec2(turn - uTime * 0.035 + sqrt(t) * 0.9, sqrt(t) * 2.4 + uTime * 0.02);
    float gas = NoiseAt(p).r;
    float density = smoothstep(0.0, 0.05, t) * (1.0 - t) * (1.0 - t) * (0.2 + 3.0 * gas * gas);
    // The side that comes towards the eye is brighter and whiter.
    float boost = 1.0 + approach * inversesqrt(max(radius, LastOrbit)) * 0.85;
    vec3 color = mix(uCool, uHot, Saturate((1.0 - t) * (1.0 - t) * boost * 0.8));
    return vec4(color * density * boost * boost * 4.0, Saturate(density * 2.5));
}

void main() {
    Sight s = Look();
    vec3 toEye = normalize(uEye), outwards = normalize(vPoint + 1e-6);
    float b = length(vPoint) / uHorizon, pixel = uPixel / uHorizon;

    // The light stays in the plane of toEye and outwards, and meets the disk every half turn.
    vec2 meet = normalize(vec2(-outwards.y, toEye.y) * (toEye.y < 0.0 ? -1.0 : 1.0) + vec2(0.0, 1e-4));
    vec2 bearing = (toEye * meet.x + outwards * meet.y).xz;
    float approach = dot(vec2(-bearing.y, bearing.x), toEye.xz);
    float bend = 0.5 * (1.0 - meet.x) / max(1.0 + meet.x, 1e-4), straight = b * b / max(meet.y * meet.y, 1e-8);
    vec4 first = Disk(straight / (sqrt(bend * bend + straight) + bend), bearing, approach);
    float wound = Shadow + max(b - Shadow, 0.0) * exp(acos(clamp(meet.x, -1.0, 1.0)) * 0.8 + 0.5);
    vec4 second = Disk(wound * wound / 4.0, -bearing, -approach);

    float outside = Saturate((b - Shadow) / pixel + 0.5), edge = (b - Shadow) / (pixel * 1.3);
    vec3 behind = second.rgb * 0.7 * outside + uHot * exp(-edge * edge) * 1.2;
    behind += uCool * outside * 0.3 * pow(Saturate(1.0 - b / uDiskEdge), 2.0);
    vec3 color = RollOff(first.rgb + behind * (1.0 - first.a));
    fragColor = vec4(color + Dither() * outside, max(max(1.0 - outside, first.a), color.r));
}
