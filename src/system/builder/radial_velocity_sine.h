#pragma once

#include "core/records/prelude.h"
#include "engine/space/floating_orbit.h"

namespace Zentara {

// Drives the orbit on its object: a planet evenly by its period, a star faster on the near side of its orbit.
// While it is disabled the orbit stands still.
class RadialVelocitySine : public Component {
public:
    // The time-speed scale.
    float objectDefaultVelocity = 1;
    float smaxis = 1;  // AU
    // -1 for the second member of a pair.
    float inverse = 1;
    // A star's base speed in degrees per second; -1 for a retrograde planet.
    float defaultVelocity = 1;
    // Days; 0 for a star.
    float period = 0;

    float DegreesPerSecond(double orbitAngle) const;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    Ref<FloatingOrbit> orbit;
};

}  // namespace Zentara
