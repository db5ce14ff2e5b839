/*
 * Draws all the rings as one flat disc and passes their count to the shader, so more rings add no
 * geometry.
 */
#include "engine/space/range_rings.h"

#include "engine/space/draw/drawing.h"

namespace Engine {

void RangeRings::Draw(const SpaceView& view) {
    Shader& shader = UseSpaceShader("annulus.vert", "range_rings.frag", Blend::Screen);
    shader.Set("uClip", view.Place(Owner()).clip);
    shader.Set("uLight", Rgb(color) * color.a);
    shader.Set("uCount", static_cast<float>(count));
    shader.Set("uLineWidth", view.pixelScale * 1.1f);
    // The extra 0.1 leaves room for the outer edge of the last ring.
    DrawAnnulus(shader, {1, 0, 0}, {0, 0, 1}, 0, static_cast<float>(count) + 0.1f, 24);
}

}  // namespace Engine
