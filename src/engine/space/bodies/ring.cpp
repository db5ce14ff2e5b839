/*
 * Draws a flat textured ring, and gives the body it circles the picture and shape needed to shade
 * itself. Both sides ignore a ring whose outer radius is not above its inner one.
 */
#include "engine/space/bodies/ring.h"

#include "engine/space/draw/drawing.h"

namespace Engine {

void Ring::Draw(const SpaceView& view) {
    if (outerRadius <= innerRadius) return;
    const Texture& picture = PictureOr(texture, Blank::Grey);
    const Pass pass = Begin(view, "ring.frag", Blend::Over);
    pass.Bind("uMap", 1, picture);
    pass.shader.Set("uColor", color);
    pass.shader.Set("uEdges", Vec2(innerRadius, outerRadius));
    DrawAnnulus(pass.shader, {1, 0, 0}, {0, 0, 1}, innerRadius, outerRadius, segments);
}

void Ring::Prepare() {
    if (texture) texture->Prepare();
}

// With several fitting children the last one wins. With none, the black blank and a third shape
// component of 0 remain, so Apply still has a picture to bind.
RingShadow::RingShadow(const Object& body) : picture_(&PictureOr(nullptr, Blank::Black)) {
    for (const Object* child : body.Children()) {
        const Ring* ring = child->Find<Ring>();
        if (!ring || !ring->IsActive() || !ring->castsShadow || ring->outerRadius <= ring->innerRadius) continue;
        picture_ = &PictureOr(ring->texture, Blank::Grey);
        shape_ = {ring->innerRadius, ring->outerRadius, 0.85f * ring->color.a};
    }
}

void RingShadow::Apply(Shader& shader, int textureUnit) const {
    picture_->Bind(textureUnit);
    shader.Set("uRingMap", textureUnit);
    shader.Set("uRing", shape_);
}

}  // namespace Engine
