in vec4 vColor;
in vec3 vLight;
in vec3 vShape;
out vec4 fragColor;

void main() {
    vec2 p = (gl_PointCoord * 2.0 - 1.0) * (1.0 + 1.0 / vShape.z);
    // Each rock lies at an angle of its own, drawn out along it, with a lumpy outline.
    mat2 turn = mat2(cos(vShape.x), sin(vShape.x), -sin(vShape.x), cos(vShape.x));
    vec2 q = turn * p * vec2(1.0 + 0.4 * fract(vShape.y * 3.7), 1.0);
    q *= 1.2 + 0.2 * sin(q.yx * 2.6 + vShape.xy);
    float far = length(q), alpha = clamp((1.0 - far) * vShape.z * 0.5 + 0.5, 0.0, 1.0) * vColor.a;
    vec3 normal = vec3(q, sqrt(max(1.0 - far * far, 0.0)));
    // Knobs and hollows, which only the rocks close by are large enough to show.
    normal.xy += 0.4 * sin(q * 5.3 + vShape.yx * 3.0) * smoothstep(6.0, 18.0, vShape.z);
    vec3 towardsLight = vec3(turn * vLight.xy, vLight.z);
    normal = normalize(normal);
    float light = max(dot(normal, towardsLight), 0.0);
    // Seen against the star, the dust on a rock's rim throws its light forwards: a bright crescent on a dark body.
    float edge = 1.0 - normal.z;
    float rim = edge * edge * max(dot(normalize(normal.xy + 1e-6), normalize(towardsLight.xy + 1e-6)), 0.0) *
                max(-towardsLight.z, 0.0);
    fragColor = vec4(vColor.rgb * (0.05 + 1.3 * light + 3.2 * rim), 1.0) * alpha;
}
