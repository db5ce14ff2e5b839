// One triangle about each star, of three vertices that each carry the star.
layout(location = 0) in vec4 aStar;  // Position and radius.
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aPulse;

uniform mat4 uClip;
uniform vec4 uScreen;  // Width, height, focal length, pixel scale.
uniform vec3 uTint;
uniform float uTime;

out vec2 vOffset;
flat out vec4 vLight;

void main() {
    vec4 centre = uClip * vec4(aStar.xyz, 1.0);
    float radius = aStar.w * (1.0 + aPulse * sin(uTime * 4.0 + float(gl_VertexID / 3)));
    float pixels = 1.6 * radius * uScreen.z / max(centre.w, 1e-6);
    // A star too small to draw grows fainter, and one that comes close stops growing.
    float largest = 22.0 * uScreen.w;
    float drawn = max(pixels * largest / (pixels + largest), 1.7 * max(uScreen.w, 1.0));
    float shrink = min(pixels / drawn, 1.0);
    vLight = vec4(mix(aColor.rgb, vec3(1.0), 0.22) * uTint * min(aColor.a, 1.5) * shrink, clamp(drawn / 5.0 - 0.3, 0.0, 1.0));

    int corner = gl_VertexID % 3;
    vOffset = corner == 0 ? vec2(0.0, 2.0) : vec2(corner == 1 ? -1.732 : 1.732, -1.0);
    vec2 point = centre.xy / centre.w + vOffset * drawn * 2.0 / uScreen.xy;
    gl_Position = centre.w > 0.0 ? vec4(point, 0.0, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
}
