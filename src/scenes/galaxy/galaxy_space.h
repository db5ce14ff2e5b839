#pragma once

#include "galaxy/picking/galaxy_warp_pin.h"
#include "galaxy/spawners/floating_spawner_cluster.h"
#include "galaxy/startup/scene1.h"
#include "scenes/galaxy/view_motion.h"

namespace Zentara::GalaxyScene::S1 {

// The components that the parts of the galaxy scene are bound to.
struct GalaxyCast {
    Scene1GlobalsCommon& common;
    Scene1Globals& globals;
    Scene1& controller;
    GalaxyWarpPin& pin;
};

// What the interface needs of the three views.
struct GalaxySpace {
    ViewMotion &galaxy, &map;
    FloatingSpawnerCluster& cluster;
};

// The camera, the backdrop and the three views with their spawners, bound to their events.
GalaxySpace AddGalaxySpace(Object& root, const GalaxyCast& cast);

// Gives the globals the photographs, and the picture that stands in for a missing one.
void SetGalacticAtlases(Scene1GlobalsCommon& common);

}  // namespace Zentara::GalaxyScene::S1
