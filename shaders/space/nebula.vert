// One quad for each puff, of two triangles whose six vertices each carry the puff, in the colour that the photograph
// has about it.
#include "space/nebula.glsl"

layout(location = 0) in vec4 aPuff;  // Position and radius.
layout(location = 1) in vec4 aColor;

uniform mat4 uClip;
uniform vec4 uScreen;  // Width, height, focal length, pixel scale.
uniform float uPlaceArea;  // How much of the picture one puff stands for.
uniform vec3 uTint;

out vec2 vOffset;
flat out vec3 vLight;

void main() {
    vec2 place = aPuff.xz / uSize.xz * 2.0;
    vec4 centre = uClip * vec4(aPuff.xyz + vec3(0.0, Relief(place), 0.0), 1.0);
    // Puffs must overlap to add up smoothly.
    float radius = max(1.35 * aPuff.w, 2.0 * sqrt(uPlaceArea));
    float pixels = radius * uScreen.z / max(centre.w, 1e-6);
    float close = smoothstep(60.0, 36.0, pixels / uScreen.w);
    float blur = log2(float(textureSize(uPicture, 0).x) * radius / uSize.x);
    // The puffs carry the depth of the cloud, not its highlights, which the sheet draws sharper.
    vec3 light = PictureLight(place, blur, 0.0);
    light /= 1.0 + 2.0 * max(max(light.r, max(light.g, light.b)) - 0.9, 0.0);
    vLight = light * aColor.rgb * uTint * aColor.a * close * uPlaceArea / (1.047 * radius * radius);

    const int Corners[6] = int[6](0, 1, 2, 2, 1, 3);
    int corner = Corners[gl_VertexID % 6];
    vOffset = vec2(corner % 2, corner / 2) * 2.0 - 1.0;
    vec2 point = centre.xy / centre.w + vOffset * pixels * 2.0 / uScreen.xy;
    bool seen = centre.w > 0.0 && vLight.r + vLight.g + vLight.b > 0.004;
    gl_Position = seen ? vec4(point, 0.0, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
}
