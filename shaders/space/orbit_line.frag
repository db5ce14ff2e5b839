in vec3 vAcross;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec2 pixels = vAcross.xy / vAcross.z;
    float coverage = smoothstep(-0.75, 0.75, pixels.y - abs(pixels.x));
    fragColor = vec4(vColor.rgb * min(vColor.a, 1.0) * coverage, 0.0);
}
