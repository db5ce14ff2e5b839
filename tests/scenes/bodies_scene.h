#pragma once

#include "engine/scene/object.h"

namespace Zentara {

// Shows one close-up of every kind. The event "Next body" goes on to the next, "Show " and a name to that one.
void BuildBodiesScene(Engine::Object& root);

}  // namespace Zentara
