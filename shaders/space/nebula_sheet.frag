#include "space/light.glsl"
#include "space/nebula.glsl"

uniform vec3 uTint;
uniform float uBlur;
uniform vec4 uHeartStars[8];  // Where in the picture, and how bright.
uniform int uHeartStarCount;
uniform sampler2D uWeave;

in vec2 vPoint;
out vec4 fragColor;

// A star keeps the same few pixels whatever the zoom, with a faint halo about it.
float HeartStars() {
    float pixel = max(max(fwidth(vPoint).x, fwidth(vPoint).y), 1e-6), light = 0.0;
    for (int i = 0; i < uHeartStarCount; ++i) {
        float away = distance(vPoint, uHeartStars[i].xy) / pixel;
        light += uHeartStars[i].z * (exp(-away * away * 0.6) * 6.0 + exp(-away * 0.4) * 0.25);
    }
    return light;
}

// Where the photograph burnt out, a weave of clouds of its own, fixed to the picture, keeps the heart graded at any zoom.
float Weave(vec2 p) {
    vec4 noise = texture(uWeave, p * 1.9 + 0.3) - 0.5;
    return noise.x + 0.6 * noise.y;
}

void main() {
    fragColor = vec4(RollOff((PictureLight(vPoint, uBlur, Weave(vPoint)) + HeartStars()) * uTint), 0.0);
}
