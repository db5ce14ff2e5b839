#include "space/light.glsl"

in vec2 vOffset;
flat in vec3 vLight;
out vec4 fragColor;

void main() {
    float edge = max(1.0 - dot(vOffset, vOffset), 0.0);
    fragColor = vec4(vLight * (edge * edge) + Dither() * edge, 0.0);
}
