// A flat ring of triangles about the body's centre, just large enough for what the fragment shader traces.
uniform mat4 uClip;
uniform vec3 uAxisU;
uniform vec3 uAxisV;
uniform vec2 uRadii;
uniform int uSegments;

out vec3 vPoint;

void main() {
    float angle = 6.2831853 * float(gl_VertexID / 2 % uSegments) / float(uSegments);
    vPoint = (uAxisU * cos(angle) + uAxisV * sin(angle)) * (gl_VertexID % 2 == 0 ? uRadii.x : uRadii.y);
    gl_Position = uClip * vec4(vPoint, 1.0);
}
