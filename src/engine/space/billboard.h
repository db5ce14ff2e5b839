#pragma once

#include "engine/render/sprite.h"
#include "engine/space/draw/space_renderer.h"

namespace Engine {

// A sprite at its object's place that always faces the camera. Neighbours with one sprite are drawn together.
class Billboard : public SpaceRenderer {
public:
    Sprite sprite;
    Color color = Colors::White;
    // The sprite's width in the object's units.
    float size = 1;
    // From 0 to 1: how far the sprite's most opaque part burns from `color` to white, as a star's core does.
    float whiteCore = 0;

    void Draw(const SpaceView& view) override;
    bool Gathers() const override { return true; }
    void Flush() override;
};

}  // namespace Engine
