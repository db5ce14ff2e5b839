// A texture cut to a rounded box with a border. Colours have their alpha multiplied in.
uniform sampler2D uTexture;

in vec4 vUvAndLocal;
in vec4 vColor;
in vec4 vBorderColor;
flat in vec4 vBox;
flat in float vSharpness;
out vec4 fragColor;

void main() {
    vec2 corner = abs(vUvAndLocal.zw) - vBox.xy + vBox.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vBox.z;
    float coverage = smoothstep(0.0, 1.0, 0.5 - outside * vSharpness);
    float inBorder = vBox.w > 0.0 ? clamp(0.5 + outside + vBox.w, 0.0, 1.0) : 0.0;
    fragColor = mix(vColor, vBorderColor, inBorder) * texture(uTexture, vUvAndLocal.xy) * coverage;
}
