layout(location = 0) in vec2 aPosition;  // pixels, y down
layout(location = 1) in vec4 aUvAndLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBorderColor;
layout(location = 4) in vec4 aBox;  // half width, half height, corner radius, border width
layout(location = 5) in float aSharpness;

uniform vec2 uScreenSize;

out vec4 vUvAndLocal;
out vec4 vColor;
out vec4 vBorderColor;
flat out vec4 vBox;
flat out float vSharpness;

void main() {
    vUvAndLocal = aUvAndLocal;
    vColor = aColor;
    vBorderColor = aBorderColor;
    vBox = aBox;
    vSharpness = aSharpness;
    gl_Position = vec4((aPosition / uScreenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
