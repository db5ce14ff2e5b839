#include "space/body.glsl"

uniform vec3 uHorizon;
uniform vec3 uInner;
uniform vec3 uOuter;
uniform vec3 uTint;
uniform float uThickness;
uniform float uDensity;
uniform vec3 uHaze;  // Sharpness, fog, share of the exponential easing.
uniform float uSmoothEase;
uniform float uLit;
uniform float uScattering;
uniform vec3 uLightSunset;  // Per channel: the exponent with which light dies towards the night.
uniform vec3 uScatterSunset;

void main() {
    Sight s = Look();
    vec3 n = Hit(s, 1.0);
    float limb = 1.0 - max(-dot(n, s.ray), 0.0);
    float eased = mix(mix(limb, limb * limb * (3.0 - 2.0 * limb) * limb, uSmoothEase), exp2(4.0 * limb - 4.0), uHaze.z);
    float inner = mix(pow(eased, uHaze.x) * 0.85, 1.0, sqrt(uHaze.y) * 1.08);
    float up = Saturate((s.miss - 1.0) / uThickness);
    float outer = mix(0.85, 1.0, uHaze.y) * exp(-3.2 * up) * (1.0 - up);
    float inside = Coverage(s, 1.0);
    float density = mix(outer, inner, inside) * uDensity;
    vec3 color = mix(mix(uHorizon, uOuter, sqrt(up)), mix(uInner, uHorizon, eased), inside);
    float belts = sin(n.y * 9.0 + sin(n.y * 23.0) * 0.7) * uHaze.y * inside * (1.0 - limb);
    color = mix(color * uTint, sqrt(uTint), 0.3 * density) * (1.0 + 0.07 * belts);

    float sun = dot(n, uLight), day = max(smoothstep(-0.32, 0.5 + 0.5 * uHaze.y, sun), 1e-4);
    vec3 light = mix(vec3(1.0), pow(vec3(day), uLightSunset) * uLightColor + 0.03, uLit);
    float twilight = day * (1.0 - day) * 4.0, forward = 0.6 + 0.4 * dot(s.ray, uLight);
    vec3 scattered = pow(vec3(day), uScatterSunset) * uScattering * twilight * forward * limb * limb * 0.22;
    fragColor = vec4(min(color * light + scattered, 1.0), 1.0) * density;
    fragColor.a *= mix(0.85, 1.0, uHaze.y);
}
