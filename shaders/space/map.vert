// One horizontal strip of a map.
uniform vec2 uRows;

out vec2 vMapPoint;

void main() {
    vMapPoint = vec2(float(gl_VertexID % 2), gl_VertexID < 2 ? uRows.x : uRows.y);
    gl_Position = vec4(vMapPoint * 2.0 - 1.0, 0.0, 1.0);
}
