#pragma once

#include "core/view/target_label.h"
#include "engine/scene/signal.h"

namespace Zentara::GalaxyScene {

// Selects the Selectable that a tapped target or its text belongs to, and deselects all others. It shows no label.
class FingerSelect : public TargetLabel {
public:
    // A tap on empty sky.
    Signal<> onMiss;

protected:
    void OnFrame() override;
    void OnLateFrame() override {}

private:
    const Object* ObjectAt(Vec2 screenPoint);
    void Pick(Vec2 screenPoint);
};

}  // namespace Zentara::GalaxyScene
