// Glowing gas along a path: a soft rope, or a curtain that is brightest at its lower hem.
#include "space/body.glsl"

uniform float uCurtain;
uniform float uBodyRadius;
uniform vec4 uGrain;  // Noise repeats along and across, its speed along, its share of the brightness.
uniform float uBrightness;

in vec3 vShape;
in vec4 vColor;

void main() {
    vec2 noise = NoiseAt(vec2(vShape.x * uGrain.x - uTime * uGrain.z, vShape.y * uGrain.y + uTime * 0.01) + vShape.z).rg;
    float side = vShape.y, up = side * 0.5 + 0.5;
    float bent = side + (noise.y - 0.5) * uGrain.w * (1.0 - side * side) * 1.4;
    float rope = exp(-bent * bent * 4.0) * (1.0 - side * side) * (1.0 - side * side);
    float curtain = smoothstep(0.0, 0.12, up) * (1.0 - up) * (1.0 - up);
    float gas = mix(1.0, smoothstep(0.3, 0.8, noise.x) * 1.8, uGrain.w);
    float glow = mix(rope, curtain, uCurtain) * gas * vColor.a * uBrightness * Unhidden(Look(), uBodyRadius);
    fragColor = vec4(RollOff((vColor.rgb + 0.06 * glow) * glow), 0.0);
}
