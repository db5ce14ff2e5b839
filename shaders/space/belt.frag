in vec4 vColor;
in vec3 vLight;
in vec3 vShape;
out vec4 fragColor;

void main() {
    vec2 p = (gl_PointCoord * 2.0 - 1.0) * (1.0 + 1.0 / vShape.z);
    p *= 1.25 + 0.25 * sin(p.yx * 2.6 + vShape.xy);
    float far = length(p), alpha = clamp((1.0 - far) * vShape.z * 0.5 + 0.5, 0.0, 1.0) * vColor.a;
    float light = max(dot(vec3(p, sqrt(max(1.0 - far * far, 0.0))), vLight), 0.0);
    fragColor = vec4(vColor.rgb * (0.15 + 0.85 * min(light, 1.0)), 1.0) * alpha;
}
