#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace Zentara {

// The scenes of the build, in the order of their build indexes. The app opens the first.
std::vector<Engine::SceneDefinition> SceneList();

}  // namespace Zentara
