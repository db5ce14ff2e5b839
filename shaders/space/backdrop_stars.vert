layout(location = 0) in vec4 aStar;  // Direction; radius in pixels.
layout(location = 1) in vec4 aColor;

uniform mat4 uClip;
uniform float uScale;

out vec4 vColor;

void main() {
    gl_Position = uClip * vec4(aStar.xyz, 1.0);
    gl_PointSize = aStar.w * 2.0 * uScale;
    vColor = aColor;
}
