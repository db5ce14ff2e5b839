#pragma once

#include "engine/space/bodies/body_material.h"
#include "engine/space/bodies/body_renderer.h"

namespace Engine {

// A solid surface with relief and seas. It heeds a WaterGradient and a WaterTexture on its object, and an active
// SurfaceLayer and the shadow of a Ring on its children.
class Planet : public BodyRenderer {
public:
    // Maps: "_MainTex", "_BumpMap", "_HeightMap", "_NormalMapR" (fine detail). Floats: "_BumpScale", "_GlossMapScale",
    // "_Smoothness", "_Metallic", "_WaterSmoothness", "_WaterEmission", "_WaterSharpness" (below 0 shores blur),
    // "_Exposure" (a factor on "_MainTex"), "_PaintedSeas" (1: the seas are where "_MainTex" is blue, and its
    // ice is painted, with the share of ice about each point in its alpha: see MarkPaintedIce).
    BodyMaterialRef material;
    // How far the heights bend the outline and deepen the shading, in radii; below 0 they sink in.
    float displacement = 0;
    bool displaces = false;
    // 0 is dry, 1 leaves a few islands.
    float waterLevel = 0;

    Planet() : BodyRenderer(BodyLayer::Surface) {}

    void Draw(const SpaceView& view) override;
    void Prepare() override;

private:
    void SetWater(Shader& shader) const;
};

// The colours of a planet's seas, of water or of lava.
class WaterGradient : public Component {
public:
    Color shallow = Color::Rgb(0x38b6ff);
    Color deep = Color::Rgb(0x0040bd);
};

// Ruffles a planet's seas, which breaks up the glint of its star.
class WaterTexture : public Component {
public:
    float strength = 0.12f;
};

// A second skin for the parent's planet: glowing fissures where its seas are molten, otherwise polar ice.
class SurfaceLayer : public Component {};

// A deck of clouds that drifts round a planet.
class CloudSphere : public BodyRenderer {
public:
    MapRef texture;
    Color color = Colors::White;
    // In the planet's radii. From 1.015 up the deck closes.
    float radius = 1.006f;

    CloudSphere() : BodyRenderer(BodyLayer::Clouds) {}

    void Draw(const SpaceView& view) override;
    void Prepare() override;
};

}  // namespace Engine
