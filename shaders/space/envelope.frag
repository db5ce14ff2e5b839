#include "space/body.glsl"

uniform vec3 uInner;
uniform vec3 uOuter;
uniform float uRadius;
uniform vec3 uAcross;
uniform vec3 uUp;

void main() {
    Sight s = Look();
    float far = Saturate(s.miss / uRadius);
    vec2 p = vec2(dot(s.nearest, uAcross), dot(s.nearest, uUp)) * 0.24;
    vec3 swirl = NoiseAt(p * 0.7 + uTime * 0.003).rgb - 0.5;
    float gas = NoiseAt(p + swirl.xy * 0.13 - uTime * 0.002).a;
    float density = (0.06 + smoothstep(0.3, 0.9, gas + swirl.z * 0.2)) * (1.0 - far * far) * (1.0 - far);
    vec3 color = mix(uInner, uOuter * uOuter * uOuter, Saturate(far * 1.5 - gas * 0.5));
    fragColor = vec4(RollOff(color * density * mix(3.4, 0.7, Coverage(s, 1.0))) + Dither(), 0.0);
}
