#pragma once

#include <string>

#include "engine/space/floating_point.h"
#include "engine/space/listed.h"

namespace Engine {

// A place that can be picked, labelled and warped to. `Instances()` lists the active ones.
class FloatingTarget : public Listed<FloatingTarget> {
public:
    std::string warpName;
    // A warp stops this far from the target.
    Length warpDistance = Length::Metres(1);
    // When set, a warp comes to rest across the target from this point, so that the view over the target takes it in,
    // and `restAboveDegrees` above the point's plane (its xz plane), on the side that the warp came from. Otherwise it
    // rests on the side that it came from.
    Ref<FloatingPoint> restFacing;
    float restAboveDegrees = 0;

    FloatingPosition Position() const { return PositionInSpace(Owner()); }
};

}  // namespace Engine
