#include "space/light.glsl"

in vec2 vOffset;
flat in vec4 vLight;  // The last value is how far the star is large enough to show a core.
out vec4 fragColor;

void main() {
    float r2 = dot(vOffset, vOffset), edge = max(1.0 - r2, 0.0);
    float point = edge * edge * edge * 1.5;
    float core = 1.0 / (1.0 + 14.0 * r2);
    float star = edge * (0.5 * core + 3.6 * core * core * core);
    fragColor = vec4(RollOff(vLight.rgb * mix(point, star, vLight.a)), 0.0);
}
