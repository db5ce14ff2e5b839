#include "space/body.glsl"
#include "space/ring_shadow.glsl"

uniform sampler2D uMap;
uniform vec3 uColor;
uniform float uBrightness;
uniform vec3 uAmbient;
uniform vec2 uFlow;  // Strength; cycles run so far.

void main() {
    Sight s = Look();
    vec3 n = Hit(s, 1.0);
    vec2 uv = MapPoint(n);
    vec3 eddy = NoiseOn(n, uv, vec2(4.0, 5.0)).rgb - 0.5;
    vec2 wind = (vec2(sin(uv.y * 46.0) * 0.006, 0.0) + eddy.xy * vec2(0.012, 0.007)) * uFlow.x;
    // Two copies drift half a cycle apart, each fading out before it jumps back.
    float phase = fract(uFlow.y + eddy.z);
    vec3 first = MapAt(uMap, n, uv + wind * (phase - 0.5)).rgb;
    vec3 second = MapAt(uMap, n, uv + wind * (fract(phase + 0.5) - 0.5)).rgb;
    vec3 clouds = mix(first, second, abs(phase * 2.0 - 1.0));
    // A tint dyes the dark belts; the bright zones keep some of their own light.
    float bright = dot(clouds, vec3(0.3, 0.45, 0.25));
    vec3 dyed = mix(clouds, vec3(bright), 0.5) * mix(uColor, vec3(1.0, 0.85, 0.8), 0.1 + bright * bright * 0.6);
    vec3 albedo = mix(clouds, dyed, Saturate(distance(uColor, vec3(1.0)))) * uBrightness;

    float facing = max(-dot(n, s.ray), 0.0), limb = (1.0 - facing) * (1.0 - facing);
    vec3 light = Daylight(dot(n, uLight)) * PastRing(n) * uLightColor;
    light = light * (1.0 - uAmbient) + uAmbient * (0.35 + 1.3 * facing);
    vec3 color = albedo * light * (1.0 - 0.4 * limb) + (albedo * 0.4 + vec3(0.1, 0.14, 0.2)) * light * limb * limb;
    fragColor = vec4(min(color, 1.0), 1.0) * Coverage(s, 1.0);
}
