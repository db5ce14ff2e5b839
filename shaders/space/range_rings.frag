uniform vec3 uLight;
uniform float uCount;
uniform float uLineWidth;  // Pixels.

in vec3 vPoint;
out vec4 fragColor;

// 1 where `value` is 0, falling off over the line's width.
float Line(float value, vec2 gradient) {
    vec2 perPixel = vec2(dot(gradient, dFdx(vPoint.xz)), dot(gradient, dFdy(vPoint.xz)));
    return max(1.0 - abs(value) / (uLineWidth * length(perPixel) + 1e-6), 0.0);
}

void main() {
    float r = length(vPoint.xz) + 1e-6;
    float ring = Line(r - clamp(round(r), 1.0, uCount), vPoint.xz / r);
    vec2 p = abs(vPoint.xz);
    // The spoke at 0, 30, 60 or 90 degrees that is nearest, as the direction across it.
    vec2 across = p.y < 0.268 * p.x ? vec2(0.0, 1.0) : p.y < p.x ? vec2(-0.5, 0.866) : p.x < 0.268 * p.y ? vec2(1.0, 0.0) : vec2(0.866, -0.5);
    float spoke = Line(dot(p, across), across * sign(vPoint.xz)) * smoothstep(0.1, 1.0, r) * step(r, uCount);
    fragColor = vec4(uLight * max(ring, 0.35 * spoke) * (1.0 - 0.6 * r / uCount), 0.0);
}
