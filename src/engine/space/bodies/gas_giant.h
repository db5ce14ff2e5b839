#pragma once

#include "engine/space/bodies/body_renderer.h"

namespace Engine {

// A banded ball of gas whose belts flow past each other. It takes the shadow of a Ring beside it.
class GasGiant : public BodyRenderer {
public:
    MapRef mainTexture;
    // How far, and how fast, the winds carry the clouds.
    float flowStrength = 1;
    float flowSpeed = 5;
    Color color = Colors::White;
    float brightness = 1;
    // The light that it has without a star.
    Color ambientColor{0.025f, 0.025f, 0.03f};

    GasGiant() : BodyRenderer(BodyLayer::Surface) {}

    void Draw(const SpaceView& view) override;
    void Prepare() override;

protected:
    void OnFrame() override;

private:
    float flowPhase_ = 0;
};

}  // namespace Engine
