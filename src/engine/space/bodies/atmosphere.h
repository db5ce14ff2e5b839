#pragma once

#include "engine/space/bodies/body_renderer.h"

namespace Engine {

// The colours of a shell of gas, and how it thins from the limb towards the middle of the disk.
struct ShellDepth {
    enum class Ease { Linear, Smoothstep, Exponential };

    Color horizonColor = Colors::White;
    Color innerColor = Colors::White;
    Color outerColor = Colors::White;
    Ease innerEase = Ease::Linear;
    // The higher, the closer the haze keeps to the limb.
    float innerAlphaSharpness = 3;
};

// A planet's air: haze over the disk, a rim beyond it, and the colours of its twilight.
class Atmosphere : public BodyRenderer {
public:
    // In the planet's radii.
    float height = 0.02f;
    Color color = Colors::White;
    // From 0 to 1: how far the air scatters blue before red.
    float rayleigh = 0.55f;
    // From 0 to 1: the haze that covers even the middle of the disk.
    float innerFog = 0;
    // False: it glows on the night side too.
    bool lit = true;
    bool scattering = true;
    float scatteringStrength = 2;
    ShellDepth depth;
    // Red, green and blue: the sharper a channel, the farther into the dusk it lasts.
    Vec3 lightingSunset{2};
    Vec3 scatteringSunset{2};

    Atmosphere() : BodyRenderer(BodyLayer::Atmosphere) {}

    void Draw(const SpaceView& view) override;
};

}  // namespace Engine
