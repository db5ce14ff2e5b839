// A line of steady width on screen along an ellipse in the xz plane.
#include "space/gradient.glsl"

layout(location = 0) in vec3 aPoint;  // Turns behind the body, angle in radians, and how much of the line shows.

uniform mat4 uClip;
uniform vec2 uHalfScreen;  // Pixels.
uniform vec3 uWidth;       // Pixels at a depth of 1; the least and the most pixels.
uniform float uOpacity;

out vec3 vAcross;  // Pixels from the middle and half width, both times w; w.
out vec4 vColor;

void main() {
    float behind = aPoint.x, angle = aPoint.y;
    vec4 p = uClip * vec4(sin(angle), 0.0, cos(angle), 1.0);
    vec4 t = uClip * vec4(cos(angle), 0.0, -sin(angle), 0.0);
    vec2 along = normalize((t.xy * p.w - p.xy * t.w) * uHalfScreen + 1e-12);
    float halfWidth = 0.5 * clamp(uWidth.x / max(p.w, 1e-6), uWidth.y, uWidth.z);
    float offset = (float(gl_VertexID % 2) * 2.0 - 1.0) * (halfWidth + 1.0);
    p.xy += vec2(-along.y, along.x) * offset / uHalfScreen * p.w;
    vAcross = vec3(offset, halfWidth, 1.0) * p.w;
    vColor = GradientAt(behind);
    vColor.a *= uOpacity * aPoint.z * (1.1 + 1.8 * pow(1.0 - behind, 4.0));
    gl_Position = p;
}
