#pragma once

#include "core/records/prelude.h"
#include "engine/scene/component.h"

namespace Zentara::GalaxyScene::S1OLD {

// The button that leaves the legacy galaxy for the sector.
class GoToTransitionOLD : public Component {
public:
    // Until the user has decided about the transition, it flies to the Orion arm first.
    void ToggleFirst();
    // At once, through the transition unless that is switched off.
    void Toggle();
    // Into the transition, after `t` seconds.
    Task Toggle(float t);
};

}  // namespace Zentara::GalaxyScene::S1OLD
