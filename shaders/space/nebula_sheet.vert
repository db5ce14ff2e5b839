// The sharp part of a nebula: a waving sheet, drawn as one strip that runs row after row.
#include "space/nebula.glsl"

uniform mat4 uClip;
uniform int uCells;

out vec2 vPoint;

void main() {
    // Each row's strip repeats its two ends, which joins the rows by triangles without area.
    int rowLength = 2 * uCells + 4, row = gl_VertexID / rowLength;
    int corner = clamp(gl_VertexID % rowLength - 1, 0, rowLength - 3);
    vPoint = vec2(corner / 2, row + corner % 2) / float(uCells) * 2.0 - 1.0;
    gl_Position = uClip * vec4(vPoint.x * uSize.x * 0.5, Relief(vPoint), vPoint.y * uSize.z * 0.5, 1.0);
}
