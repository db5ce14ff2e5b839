uniform sampler2D uRingMap;
uniform vec3 uRing;  // Inner radius, outer radius, strength of the shadow.

// The share of light that reaches a point past the ring in the body's equatorial plane.
float PastRing(vec3 p) {
    float along = -p.y / (abs(uLight.y) < 1e-3 ? 1e-3 : uLight.y);
    float t = (length(p.xz + uLight.xz * along) - uRing.x) / (uRing.y - uRing.x);
    float inside = step(0.0, along) * smoothstep(0.0, 0.03, t) * smoothstep(0.0, 0.03, 1.0 - t);
    return 1.0 - inside * uRing.z * textureLod(uRingMap, vec2(t, 0.5), 0.0).a;
}
