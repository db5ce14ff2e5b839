#include "space/light.glsl"

uniform sampler2D uMap;

in vec2 vMapPoint;
in vec3 vColor;
out vec4 fragColor;

void main() {
    float gas = textureLod(uMap, vMapPoint, 0.0).g;
    fragColor = vec4(vColor * gas * gas * gas * 4.6 + Dither(), 1.0);
}
