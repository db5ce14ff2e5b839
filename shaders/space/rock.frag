#include "space/body.glsl"

uniform sampler2D uRelief;
uniform vec3 uColor;
uniform vec3 uSeed;

const mat3 Skew = mat3(0.0, 0.8, 0.6, -0.8, 0.36, -0.48, -0.6, -0.48, 0.64);

// x is the rock's radius in a direction, yzw its gradient.
vec4 Lumps(vec3 n) {
    vec3 broad = n * 2.7 + uSeed, fine = Skew * n * 6.3 + uSeed.yzx;
    return vec4(0.8 + dot(sin(broad), vec3(0.05)) + dot(sin(fine), vec3(0.014)),
                cos(broad) * 0.135 + cos(fine) * Skew * 0.088);
}

void main() {
    Sight s = Look();
    float outline = Lumps(normalize(s.nearest + 1e-6)).x;
    // The surface is nearly a sphere, so one correction of the radius finds it.
    vec3 n = Hit(s, outline);
    n = Hit(s, mix(outline, Lumps(n).x, Saturate(-dot(n, s.ray))));
    vec3 lumps = Lumps(n).yzw, relief = textureLod(uRelief, MapPoint(n), 0.0).rgb - 0.5;

    vec3 east = normalize(vec3(-n.z, 0.0, n.x) + 1e-5), south = cross(n, east);
    vec3 body = normalize(n - (lumps - n * dot(lumps, n)) * 1.5);
    // On a small rock the relief would only sparkle.
    float rough = 2.2 * (1.0 - smoothstep(0.008, 0.05, uPixel) * 0.75);
    vec3 normal = normalize(body - (east * relief.g + south * relief.b) * rough);
    float light = Daylight(dot(normal, uLight) - 0.05) * smoothstep(-0.15, 0.2, dot(body, uLight));
    vec3 color = uColor * (1.0 + relief.r * 1.3) * (light * uLightColor + 0.06);
    fragColor = vec4(min(color, 1.0), 1.0) * Coverage(s, outline + min(relief.r, 0.15) * 0.1);
}
