#include "space/belt.glsl"

layout(location = 0) in vec4 aOrbit;  // Share of the way out, start angle, height from -1 to 1, share of the size range.

uniform mat4 uClip;
uniform vec3 uEdges;      // Inner radius, outer radius, half thickness.
uniform vec2 uPixels;     // Diameter of the smallest and the largest rock at a depth of 1.
uniform float uLargest;   // Pixels.
uniform float uTurn;      // Radians that the inner edge has turned.
uniform vec2 uHalfScreen;
uniform float uFocal;     // Pixels that a length of 1 covers at a depth of 1.
uniform vec3 uColor;
// For the rocks about the eye: its radius and angle, the width of their patch across and along the ring, and how far
// they show. The patch is the whole belt when its width is 0.
uniform vec4 uPatch;
uniform float uPatchShown;

out vec4 vColor;
out vec3 vLight;
out vec3 vShape;  // Two seeds; pixels across.

// How far a rock at this radius has turned from where it started: the farther out, the slower.
float AngleAt(float radius) {
    return aOrbit.y + uTurn * pow(uEdges.x / radius, 1.5);
}

// Moves a rock into the patch about the eye, and gives how far it shows there. The patch repeats across and along the
// ring, and each rock shows in the repeat nearest the eye, so that it keeps its place as the eye moves: a rock leaves
// at one end of the patch as its twin comes in at the other, both where the patch has faded out.
float IntoPatch(out float radius, out float angle) {
    // The rocks' shares of the way out pile up towards the middle of the belt; spread evenly, they fill the patch.
    float even = aOrbit.x < 0.5 ? 2.0 * aOrbit.x * aOrbit.x : 1.0 - 2.0 * (1.0 - aOrbit.x) * (1.0 - aOrbit.x);
    float across = fract(even - uPatch.x / uPatch.z + 0.5) - 0.5;
    radius = max(uPatch.x + across * uPatch.z, 1e-3);
    float span = uPatch.w / radius;
    float along = fract((AngleAt(radius) - uPatch.y) / span + 0.5) - 0.5;
    angle = uPatch.y + along * span;
    float inside = step(uEdges.x, radius) * step(radius, uEdges.y);
    return uPatchShown * inside * (1.0 - smoothstep(0.3, 0.5, length(vec2(along, across))));
}

void main() {
    float radius = mix(uEdges.x, uEdges.y, aOrbit.x), angle = AngleAt(radius), shown = 1.0;
    if (uPatch.z > 0.0) shown = IntoPatch(radius, angle);
    vec4 p = uClip * vec4(sin(angle) * radius, aOrbit.z * uEdges.z, cos(angle) * radius, 1.0);
    vec4 toSun = uClip * vec4(-sin(angle), 0.0, -cos(angle), 0.0);
    float pixels = mix(uPixels.x, uPixels.y, aOrbit.w) / max(p.w, 1e-6);
    float drawn = clamp(pixels, 2.2, uLargest);
    vShape = vec3(fract(aOrbit.yx * 91.7) * 6.28, drawn);
    // Most rocks are dark and grey, some paler and warmer, and a few bright.
    float kind = fract(aOrbit.y * 37.0), shade = fract(aOrbit.x * 53.0 + aOrbit.w * 17.0);
    vec3 tint = mix(vec3(0.66, 0.64, 0.62), vec3(1.1, 0.96, 0.8), kind * kind);
    vColor = vec4(uColor * tint * (0.6 + 0.8 * shade * shade), clamp(pixels / drawn, 0.4, 1.0));
    vColor.a *= (1.0 - smoothstep(2.0, 4.0, pixels / uLargest)) * RocksShow(p.w) * shown;
    // The way to the star: across the screen, down it, and towards the eye. Seen against the star, a rock is a crescent.
    vLight = normalize(vec3(toSun.xy * uHalfScreen / uFocal * vec2(1.0, -1.0), -toSun.w));
    gl_Position = p;
    gl_PointSize = drawn + 1.0;
}
