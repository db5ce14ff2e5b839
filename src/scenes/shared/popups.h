#pragma once

#include "engine/scene/object.h"

namespace Zentara::Scenes {

// The popup layer with the templates of PopupText's messages.
void AddPopups(Engine::Object& root);

}  // namespace Zentara::Scenes
