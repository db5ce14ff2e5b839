#pragma once

#include "engine/space/bodies/atmosphere.h"
#include "engine/space/bodies/body_material.h"

namespace Engine {

// The boiling face of a star.
class StarSurface : public BodyRenderer {
public:
    // Colours: "_Color", "_RimColor", "_SunspotsColor". Floats: "_NoiseStrength", "_NoiseTile", "_NoiseBias",
    // "_NoiseSpeed", "_SunspotsStrength" (below 0, the spots' colour shines everywhere but in them). Map:
    // "_SunspotsTex".
    BodyMaterial material;

    StarSurface() : BodyRenderer(BodyLayer::Surface) {}

    void Draw(const SpaceView& view) override;
    void Prepare() override { material.PrepareTextures(); }
};

// The streaming glow about a star.
class Corona : public BodyRenderer {
public:
    // In the star's radii.
    float height = 0.85f;
    // Its three colours count.
    ShellDepth depth;

    Corona() : BodyRenderer(BodyLayer::Atmosphere) {}

    void Draw(const SpaceView& view) override;
};

// The wisps of gas that a young or dying star sits in.
class GasEnvelope : public BodyRenderer {
public:
    // In the star's radii.
    float radius = 2.3f;
    // From the inside out.
    Gradient starColors;

    GasEnvelope() : BodyRenderer(BodyLayer::Glow) {}

    void Draw(const SpaceView& view) override;
};

// A black hole with a disk of hot gas in its xz plane, seen as gravity bends its light.
class BlackHole : public BodyRenderer {
public:
    // The shadow is 2.6 times as wide as the horizon.
    float horizonRadius = 0.15f;
    float diskRadius = 1.75f;
    Color hotColor{1, 0.86f, 0.66f};
    Color coolColor{1, 0.25f, 0.04f};

    BlackHole() : BodyRenderer(BodyLayer::Surface) {}

    void Draw(const SpaceView& view) override;
};

}  // namespace Engine
