layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aMapPoint;
layout(location = 2) in vec3 aColor;

uniform mat4 uClip;

out vec2 vMapPoint;
out vec3 vColor;

void main() {
    gl_Position = uClip * vec4(aDirection, 1.0);
    vMapPoint = aMapPoint;
    vColor = aColor;
}
