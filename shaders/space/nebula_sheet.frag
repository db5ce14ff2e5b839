#include "space/light.glsl"
#include "space/nebula.glsl"

uniform vec3 uTint;
uniform float uBlur;

in vec2 vPoint;
out vec4 fragColor;

void main() {
    fragColor = vec4(RollOff(PictureLight(vPoint, uBlur) * uTint), 0.0);
}
