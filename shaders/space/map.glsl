// What the painters of sphere maps share.
#include "space/noise.glsl"

uniform vec3 uSeed;
uniform vec4 uShape;
uniform vec4 uPalette[5];

in vec2 vMapPoint;
out vec4 fragColor;

vec3 Direction() {
    float longitude = (vMapPoint.x - 0.5) * 6.2831853, latitude = (0.5 - vMapPoint.y) * 3.1415927;
    return vec3(cos(longitude) * cos(latitude), sin(latitude), sin(longitude) * cos(latitude));
}

vec3 Palette(float t) {
    float x = clamp(t, 0.0, 1.0) * 4.0;
    vec3 color = uPalette[0].rgb;
    for (int i = 1; i < 5; ++i) color = mix(color, uPalette[i].rgb, clamp(x - float(i - 1), 0.0, 1.0));
    return color;
}

// Winds `p` about scattered centres, as storms do.
vec3 Storms(vec3 p, float scale, float twist) {
    vec3 q = p * scale + uSeed, cell = floor(q);
    vec4 dice = Hash4(CellKey(cell) + uvec4(1u, 2u, 3u, 4u));
    vec3 arm = q - cell - 0.5;
    float reach = max(1.0 - length(arm) * 2.0, 0.0), angle = twist * reach * reach * (dice.x * 1.4 + 0.3);
    vec3 axis = normalize(p);
    arm -= axis * dot(arm, axis);
    return p + (arm * (cos(angle) - 1.0) + cross(axis, arm) * sin(angle)) / scale;
}
