layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aTexture;  // Texture point; how white the core burns.
layout(location = 2) in vec4 aColor;

out vec3 vTexture;
out vec4 vColor;

void main() {
    vTexture = aTexture;
    vColor = aColor;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
