#pragma once

#include "engine/scene/object.h"

namespace Zentara::Scenes {

// An artist's view of the central black hole with the stars that race round it, the gas that falls towards it and the
// cluster that it sits in. It is not to scale. `closeUp` has one unit to three millimetres.
void AddGalacticCenter(Engine::Object& closeUp);

}  // namespace Zentara::Scenes
