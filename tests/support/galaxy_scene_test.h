#pragma once

#include "core/globals/scene_names.h"
#include "engine/scene/events.h"
#include "engine/ui/view.h"
#include "galaxy/picking/galaxy_warp_pin.h"
#include "galaxy/startup/scene1.h"
#include "galaxy/state/scene1_globals.h"
#include "scenes/galaxy/galaxy_scene.h"
#include "support/scene_test.h"

namespace Zentara::GalaxyScene::S1 {

// The real galaxy scene. Its server answers 404 until it is given a script, so the packed files stand in.
class GalaxySceneTest : public SceneTest {
protected:
    // The tree outlives a scene, as it would a scene change, but not a test: each starts as a new process does.
    GalaxySceneTest() : SceneTest({{SceneName::Galaxy, BuildGalaxyScene}}) {
        Scene1GlobalsCommon::GalacticTree.clear();
    }

    void Start() {
        world.LoadScene(SceneName::Galaxy);
        RunFor(0.5f);
        // The notice that the server is down.
        GoBack();
        RunFor(0.5f);
    }
    static StructureRef Structure(const std::string& name) {
        return Scene1Globals::FindGalacticObjectInList(name, Scene1GlobalsCommon::GalacticTree);
    }
    GalaxyWarpPin& Pin() const { return The<GalaxyWarpPin>(); }
    void CentreOn(const std::string& name) {
        SetCurrentObject(name);
        Scene1Globals::RespawnView();
    }
};

}  // namespace Zentara::GalaxyScene::S1
