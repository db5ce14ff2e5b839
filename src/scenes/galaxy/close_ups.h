#pragma once

#include "galaxy/spawners/floating_spawner_cluster.h"
#include "galaxy/startup/scene1.h"

namespace Zentara::GalaxyScene::S1 {

// Adds the close-up of the Galactic Center and that of all other structures, and binds them to "View3D".
FloatingSpawnerCluster& AddCloseUps(Object& galaxyRoot, Object& turntable, Scene1& controller);

}  // namespace Zentara::GalaxyScene::S1
