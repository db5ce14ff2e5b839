// A rectangle of the screen, with the direction of each pixel's ray in the object's space.
uniform vec4 uOutline;
uniform vec2 uSlopes;
uniform mat3 uFromView;

out vec3 vRay;

void main() {
    vec2 corner = mix(uOutline.xy, uOutline.zw, vec2(gl_VertexID % 2, gl_VertexID / 2));
    vRay = uFromView * vec3(corner * uSlopes, 1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
