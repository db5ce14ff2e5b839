#include "space/body.glsl"

uniform sampler2D uMap;
uniform vec4 uColor;
uniform vec2 uEdges;

void main() {
    Sight s = Look();
    float radius = length(vPoint.xz), t = (radius - uEdges.x) / (uEdges.y - uEdges.x), blur = fwidth(t);
    vec4 ring = vec4(0.0);
    for (float tap = -0.4; tap < 0.5; tap += 0.4) ring += textureLod(uMap, vec2(t + tap * blur, 0.5), 0.0) * uColor / 3.0;
    float alpha = ring.a * Saturate(min(t, 1.0 - t) / blur) * Unhidden(s, 1.0) * step(1.0, radius);

    float along = dot(vPoint, uLight);
    float shadow = along < 0.0 ? smoothstep(0.97, 1.03, length(vPoint - uLight * along)) : 1.0;
    float litSide = uEye.y * uLight.y > 0.0 ? 1.05 : 0.85;
    fragColor = vec4(min(ring.rgb * (uLightColor * shadow * litSide + 0.06), 1.0), 1.0) * alpha;
}
