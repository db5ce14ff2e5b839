in vec4 vColor;
out vec4 fragColor;

void main() {
    vec2 p = gl_PointCoord * 2.0 - 1.0;
    float glow = max(1.0 - dot(p, p), 0.0);
    glow *= glow;
    fragColor = vec4(vColor.rgb * vColor.a * glow * glow, 0.0);
}
