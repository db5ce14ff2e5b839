#pragma once

#include "system/builder/floating_spawner_system.h"

namespace Zentara::SectorScene::S3 {

// What the builder needs of the scene around it.
struct SystemBuilderParts {
    // Where the builder goes, and with it the orbit points: below Scene3Globals.Scene3, the root with the
    // DistanceKeeper.
    Object& holder;
    FloatingObject& mainMC;
    // The floating camera's carrier. Close-ups fill the screen from the carrier's usual distance.
    Object& rocketShip;
    Object& background;
    Template labelTemplate;
};

// Adds the star-system builder with all its templates, maps and sprites. It also fills the sprites, materials and
// cubemaps of Scene3Globals and the billboard sprites of CommonGlobals, so add those two first.
FloatingSpawnerSystem& AddSystemBuilder(const SystemBuilderParts& parts);

// The sky of the Solar System: a BackdropStarfield of stars on child 0 and one of clouds on child 1.
Object& AddBackdrop(Object& parent);

}  // namespace Zentara::SectorScene::S3
