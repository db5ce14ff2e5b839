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

}  // namespace Zentara::SectorScene::S3
