#pragma once

#include "core/view/pin_text.h"
#include "engine/space/floating_orbit.h"

// The order of the children in the builder's templates.
namespace Zentara::SectorScene::S3 {

// A planet or a belt loses the light, and its other two move up by one.
namespace OrbitPointPart {
enum : int { Light, Billboard, OrbitLine };
}

namespace StarPart {
enum : int { Surface, Envelope };
}

namespace StarSurfacePart {
enum : int { FirstProminence, SecondProminence, Corona };
}

namespace PlanetPart {
enum : int { Atmosphere, Clouds, ExtraLayer };
}

namespace JovianPart {
enum : int { Aurora };
}

// Shows a part of an orbit point again when a visit, which may have hidden it, ends.
class ShowAfterVisit : public Component {
public:
    explicit ShowAfterVisit(Object& part) : part_(part) {}

protected:
    void OnCreate() override;

private:
    Ref<Object> part_;
};

// An orbit's radius on screen, as shares of the shorter side, at which its body is lost in, and is clear of, the glare
// of its star.
inline constexpr float LostInGlare = 0.018f, ClearOfGlare = 0.04f;

// Fades a planet's billboard and name out while its whole orbit is lost in the glare of its star.
class FadeInGlare : public Component {
public:
    Ref<PinText> label;

    bool IsLost() const { return opacity_ < 0.3f; }

protected:
    void OnLateFrame() override;

private:
    float opacity_ = 1;
};

// On a centre of mass: draws its two members apart while they would merge into one star on screen.
class KeepPairApart : public Component {
public:
    Ref<FloatingOrbit> first, second;
    // Metres between the two, and between the two of the level above, at their true size.
    double separation = 0, outerSeparation = 0;
    // The separation that is wanted on screen, as a share of its shorter side.
    double leastGap = 0;

protected:
    void OnFrame() override;

private:
    double ShownSeparation() const;
};

}  // namespace Zentara::SectorScene::S3
