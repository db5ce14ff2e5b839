#pragma once

#include "engine/scene/object.h"

namespace Zentara::Scenes {

// The part of the settings that leads out of the app.
void AddLinkSection(Engine::Object& body);

}  // namespace Zentara::Scenes
