#include "space/body.glsl"

uniform vec3 uHorizon;
uniform vec3 uInner;
uniform vec3 uOuter;
uniform float uHeight;
uniform vec3 uAcross;  // Two directions that span the picture.
uniform vec3 uUp;

void main() {
    Sight s = Look();
    float up = Saturate((s.miss - 1.0) / uHeight), fade = (1.0 - up) * (1.0 - up);
    vec2 around = vec2(dot(s.nearest, uAcross), dot(s.nearest, uUp)) / s.miss;
    vec2 noise = NoiseAt(around * (0.3 - up * 0.02) + uTime * vec2(0.004, 0.003)).rg;
    float streamers = 0.35 + 2.6 * noise.x * noise.x;
    vec3 light = GasHue(uHorizon) * exp(-up * 30.0) * (0.8 + noise.y);
    light += GasHue(uOuter) * GasHue(uOuter) * fade * (1.5 * exp(-up * 5.0) * streamers + 0.3);
    vec3 rim = GasHue(uInner) * exp(min(s.miss - 1.0, 0.0) * 70.0) * 1.3 * smoothstep(0.9, 0.95, s.miss);
    fragColor = vec4(RollOff(mix(light, rim, Coverage(s, 1.0))) + Dither(), 0.0);
}
