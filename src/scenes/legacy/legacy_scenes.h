#pragma once

#include "engine/scene/object.h"

// The older galaxy leads, through the transition or straight, to the older sector. Nothing leads back.
namespace Zentara::Scenes {

void BuildLegacyGalaxyScene(Engine::Object& root);
void BuildLegacyTransitionScene(Engine::Object& root);
void BuildLegacySectorScene(Engine::Object& root);

}  // namespace Zentara::Scenes
