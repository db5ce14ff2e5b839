// An orbit too thick for a line: a faint lane of dust in the orbit's plane.
#include "space/light.glsl"

uniform vec4 uColor;
uniform float uHalfWidth;

in vec3 vPoint;
out vec4 fragColor;

void main() {
    float x = (length(vPoint.xz) - 1.0) / uHalfWidth, lane = max(1.0 - x * x, 0.0);
    fragColor = vec4(uColor.rgb * uColor.a * 0.3 * lane * lane * lane + Dither(), 0.0);
}
