#pragma once

#include "engine/scene/object.h"

namespace Zentara {

// Every widget of the theme over a painted sky. A status line tells what the last action did.
void BuildWidgetScene(Engine::Object& root);

}  // namespace Zentara
