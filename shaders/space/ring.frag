#include "space/body.glsl"

uniform sampler2D uMap;
uniform vec4 uColor;
uniform vec2 uEdges;

void main() {
    Sight s = Look();
    float radius = length(vPoint.xz), t = (radius - uEdges.x) / (uEdges.y - uEdges.x), blur = fwidth(t);
    vec4 ring = texture(uMap, vec2(t, 0.5)) * uColor;
    float alpha = ring.a * Saturate(min(t, 1.0 - t) / blur) * Unhidden(s, 1.0) * step(1.0, radius);

    float along = dot(vPoint, uLight);
    float shadow = along < 0.0 ? smoothstep(0.97, 1.03, length(vPoint - uLight * along)) : 1.0;
    float litSide = uEye.y * uLight.y > 0.0 ? 1.05 : 0.85;
    fragColor = vec4(min(ring.rgb * (uLightColor * shadow * litSide + 0.04), 1.0), 1.0) * alpha;
}
