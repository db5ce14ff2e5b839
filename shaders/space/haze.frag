// The merged light of a star cluster: Plummer's law, summed along the ray.
#include "space/light.glsl"

uniform vec3 uEye;
uniform vec3 uHalfSize;
uniform float uCore;
uniform vec3 uLight;

in vec3 vRay;
out vec4 fragColor;

void main() {
    vec3 eye = uEye / uHalfSize, ray = normalize(vRay / uHalfSize);
    float ahead = -dot(eye, ray);
    vec3 nearest = eye + ray * ahead;
    float miss2 = dot(nearest, nearest), spread = uCore * uCore + miss2;
    float edge = Saturate(1.0 - miss2), profile = uCore * uCore / spread;
    float inFront = 0.5 + 0.5 * ahead * inversesqrt(spread + ahead * ahead);
    float light = profile * (0.15 + profile) * edge * edge * inFront;
    fragColor = vec4(RollOff(uLight * light) + Dither() * step(0.002, light), 0.0);
}
