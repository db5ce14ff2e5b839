#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace Zentara {

// Scenes that only the driver has. They follow the app's own in the build's list.
std::vector<Engine::SceneDefinition> TestScenes();

}  // namespace Zentara
