#pragma once

#include "core/records/prelude.h"
#include "engine/scene/object.h"

namespace Zentara::SectorScene {

// The start-up that the system scene's controller shares with the legacy sector's.
class Scene2Common : public Component {
public:
    // A request of the scene has failed, and the packed files stood in.
    bool serverIsDown = false;
    Ref<Object> loadingParent;

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

    // The first step after the statistics request: parses the nomenclators, the packed ones when it failed.
    void AdoptNomenclators(bool requestSucceeded);
};

}  // namespace Zentara::SectorScene
