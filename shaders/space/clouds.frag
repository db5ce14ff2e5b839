#include "space/body.glsl"

uniform sampler2D uMap;
uniform vec4 uColor;
uniform float uRadius;

void main() {
    Sight s = Look();
    vec3 n = Hit(s, uRadius);
    vec2 cloud = MapAt(uMap, n, MapPoint(n)).rg;
    float facing = max(-dot(n, s.ray), 0.0);
    // A deck high above the ground is a thick one, with few gaps.
    float thick = Saturate((uRadius - 1.015) * 40.0);
    float cover = mix(cloud.r, 0.86 + 0.14 * cloud.r, thick);
    float alpha = cover * uColor.a * smoothstep(0.0, 0.16, facing);
    vec3 light = Daylight(dot(n, uLight) + 0.03) * uLightColor + 0.025;
    fragColor = vec4(min(uColor.rgb * light * (0.8 + (0.15 + 0.7 * thick) * cloud.g + 0.12 * cloud.r), 1.0), 1.0) * alpha;
}
