// Glowing gas along a path: a soft rope, or a curtain that is brightest at its lower hem.
#include "space/body.glsl"

uniform float uCurtain;
uniform float uBodyRadius;
uniform vec4 uGrain;  // Noise repeats along and across, its speed along, its share of the brightness.
uniform float uBrightness;
uniform float uDayShare;  // Of the brightness, what is left in full daylight.

in vec3 vShape;
in vec4 vColor;

void main() {
    vec2 noise = NoiseAt(vec2(vShape.x * uGrain.x - uTime * uGrain.z, vShape.y * uGrain.y + uTime * 0.01) + vShape.z).rg;
    float side = vShape.y, up = side * 0.5 + 0.5;
    float bent = side + (noise.y - 0.5) * uGrain.w * (1.0 - side * side) * 1.4;
    float rope = exp(-bent * bent * 4.0) * (1.0 - side * side) * (1.0 - side * side);
    // A curtain has a sharp hem and thins upwards, and shows in patches along the oval.
    float patches = smoothstep(0.3, 0.72, NoiseAt(vec2(vShape.x * 3.0 + uTime * 0.002, vShape.z * 0.61)).b);
    float curtain = smoothstep(0.0, 0.12, up) * (1.0 - up) * (1.0 - up) * mix(1.0, patches, uCurtain);
    float gas = mix(1.0, smoothstep(0.3, 0.8, noise.x) * 1.8, uGrain.w);
    float day = smoothstep(-0.2, 0.3, dot(normalize(vPoint), uLight));
    float glow = mix(rope, curtain, uCurtain) * gas * vColor.a * uBrightness * mix(1.0, uDayShare, day) *
                 Unhidden(Look(), uBodyRadius);
    // The glow of thin gas is never quite of one pure hue.
    vec3 hue = mix(vColor.rgb, vec3(1.0), 0.2 * uCurtain);
    fragColor = vec4(RollOff((hue + 0.06 * glow) * glow), 0.0);
}
