#pragma once

#include "core/records/prelude.h"
#include "engine/space/bodies/ribbons.h"
#include "engine/space/bodies/star.h"

namespace Zentara {

// Gives the star surface on its object, and its corona and prominences, a colour and a kind.
class CopyMaterial : public Component {
public:
    BodyMaterial mat;
    Ref<Prominence> Prominence1, Prominence2;
    MapRef SunSpotTextureVariable;
    // Entry 1 of the inverse ones is the Sun's.
    std::vector<MapRef> SunspotTextures, InverseTextures;
    Ref<Corona> corona;

    // `type` is "Sun", "Variable", "Inverse", "L" or "Other".
    void StellarObject(Color color, const std::string& type);

private:
    void SetSpots(BodyMaterial& surface, Color color, const std::string& type) const;
    void WarmYellow(BodyMaterial& surface, Vec3 hsv, const std::string& type);
};

// Swings two prominences back and forth between two radii.
class StarPulseAnimation : public Component {
public:
    Ref<Prominence> Prominence1, Prominence2;
    float pr1Rmax = 1.7f, pr2Rmax = 1.3f;
    float duration = 2;  // seconds to a swing
    // Draws a new duration after each swing.
    bool erratic = false;

protected:
    void OnFrame() override;

private:
    float t = 0;
    float pr1Rmin = 1.5f, pr2Rmin = 1.2f;
};

}  // namespace Zentara
