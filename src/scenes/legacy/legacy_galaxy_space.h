#pragma once

#include "scenes/legacy/legacy_sky.h"

namespace Zentara::Scenes {

// Fills the galaxy root with the Milky Way and its brighter satellites, each of which a tap selects.
void AddLegacyGalaxy(const Shell& shell, const TargetLabel& view, Object& galaxyRoot);

}  // namespace Zentara::Scenes
