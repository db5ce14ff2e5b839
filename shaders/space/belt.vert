#include "space/belt.glsl"

layout(location = 0) in vec4 aOrbit;  // Share of the way out, start angle, height from -1 to 1, share of the size range.

uniform mat4 uClip;
uniform vec3 uEdges;      // Inner radius, outer radius, half thickness.
uniform vec2 uPixels;     // Diameter of the smallest and the largest rock at a depth of 1.
uniform float uLargest;   // Pixels.
uniform float uTurn;      // Radians that the inner edge has turned.
uniform vec2 uHalfScreen;
uniform vec3 uColor;

out vec4 vColor;
out vec3 vLight;
out vec3 vShape;  // Two seeds; pixels across.

void main() {
    float radius = mix(uEdges.x, uEdges.y, aOrbit.x);
    float angle = aOrbit.y + uTurn * pow(uEdges.x / radius, 1.5);
    vec4 p = uClip * vec4(sin(angle) * radius, aOrbit.z * uEdges.z, cos(angle) * radius, 1.0);
    vec4 toSun = uClip * vec4(-sin(angle), 0.0, -cos(angle), 0.0);
    float pixels = mix(uPixels.x, uPixels.y, aOrbit.w) / max(p.w, 1e-6);
    float drawn = clamp(pixels, 2.2, uLargest);
    vShape = vec3(fract(aOrbit.yx * 91.7) * 6.28, drawn);
    vColor = vec4(uColor * (0.65 + 0.5 * fract(aOrbit.y * 37.0)), clamp(pixels / drawn, 0.4, 1.0));
    vColor.a *= (1.0 - smoothstep(2.0, 4.0, pixels / uLargest)) * RocksShow(p.w);
    vLight = normalize(vec3(toSun.xy * uHalfScreen / uHalfScreen.y * vec2(1.0, -1.0), 0.9 - 0.5 * toSun.w));
    gl_Position = p;
    gl_PointSize = drawn + 1.0;
}
