#pragma once

#include "engine/scene/object.h"

namespace Zentara::Scenes {

// A PinText with its name just above the target.
Engine::Object& AddNameLabel(Engine::Object& parent);

// The two halves of an entry in a system's summary. The count takes the ink of a sheet, or else of the sky.
Engine::Object& AddSummaryCount(Engine::Object& parent);
Engine::Object& AddSummaryIcon(Engine::Object& parent);

}  // namespace Zentara::Scenes
