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

    FloatingPosition Position() const { return PositionInSpace(Owner()); }
};

}  // namespace Engine
