#pragma once

#include "engine/scene/object.h"

namespace Zentara::GalaxyScene::S1 {

// The Milky Way with its satellites, the map of the Orion arm, and the close-ups.
void BuildGalaxyScene(Engine::Object& root);

}  // namespace Zentara::GalaxyScene::S1
