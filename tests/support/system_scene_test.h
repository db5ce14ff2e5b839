/*
 * Runs the system scene in a test world and drives it through saved values, events and button
 * presses. Start must come first, since it loads the scene; Open and ShowSector then let simulated
 * time pass so that their effects can be seen.
 */
#pragma once

#include "core/globals/scene_names.h"
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/scene/events.h"
#include "scenes/system/system_scene.h"
#include "support/scene_test.h"
#include "system/controller/scene3.h"
#include "system/pin/system_warp_pin.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {

// The real system scene, undrawn. Its server answers 404 until it is given a script, so the packed files stand in.
class SystemSceneTest : public SceneTest {
protected:
    SystemSceneTest() : SceneTest({{SceneName::System, BuildSystemScene}}) {}

    void Start() {
        // Set before the scene loads; a value that a test has saved earlier is kept.
        if (!Saves().KeyExists("tutorial")) Saves().Save("tutorial", false);
        world.LoadScene(SceneName::System);
        RunFor(1.5f);
    }
    // The name goes into the saves first, because the event carries no argument. No frame runs
    // here, so a test can act before the answer arrives.
    void Ask(const std::string& system) {
        Saves().Save("SystemNameToGO", system);
        RaiseEvent("Trigger GetSystemInfo");
    }
    void Open(const std::string& system) {
        Ask(system);
        RunFor(1.5f);
    }
    void ShowSector() {
        Press("Sector");
        RunFor(1.5f);
    }

    SystemWarpPin& Pin() const { return The<SystemWarpPin>(); }
    // Throws std::bad_optional_access if the pin has no screen position for the target.
    Vec2 PointOf(const std::string& name) const { return Pin().ScreenPosition(Target(name)).value(); }
};

}  // namespace Zentara::SectorScene::S3
