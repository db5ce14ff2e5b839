#include "space/gradient.glsl"

layout(location = 0) in vec3 aFoot;
layout(location = 1) in vec3 aRise;  // Added to the foot, times uLift.
layout(location = 2) in vec3 aTangent;
layout(location = 3) in vec4 aShape;  // Along from 0 to 1, side from -1 to 1, half width, seed.

uniform mat4 uClip;
uniform vec3 uEye;
uniform float uLift;
uniform float uCurtain;
uniform float uLean;  // How far a curtain's top stands across the line of sight from its hem.

out vec3 vPoint;
out vec3 vShape;
out vec4 vColor;

void main() {
    vec3 centre = aFoot + aRise * uLift;
    vec3 across = cross(aTangent, normalize(centre - uEye)) + 1e-6;
    vec3 side = normalize(across);
    // A curtain leans only sideways, so that its top stays at the height of its rise.
    vec3 up = aRise / max(length(aRise), 1e-6);
    vec3 lean = (side - dot(side, up) * up) * uCurtain * uLean * (aShape.y * 0.5 + 0.5);
    vPoint = centre + side * aShape.y * aShape.z + lean;
    vShape = aShape.xyw;
    vColor = GradientAt(mix(aShape.x, aShape.y * 0.5 + 0.5, uCurtain));
    // Seen end on, a ribbon would fan out.
    vColor.a *= max(smoothstep(0.25, 0.85, length(across)), uCurtain);
    gl_Position = uClip * vec4(vPoint, 1.0);
}
