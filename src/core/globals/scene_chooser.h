#pragma once

#include "core/records/prelude.h"
#include "engine/scene/component.h"

namespace Zentara {

// The start scene's only component: it goes on to the scene that the user chose to start in.
class SceneChooser : public Component {
protected:
    void OnCreate() override;
};

}  // namespace Zentara
