#pragma once

#include "engine/scene/object.h"

namespace Zentara {

// Only what all scenes share: the loading panel, the settings and the popups.
void BuildShellScene(Engine::Object& root);

}  // namespace Zentara
