/*
 * Restores texts and screen settings at start-up, sets landscape support up again after a pause,
 * and falls back on packed nomenclators when their request fails.
 */
#include "system/controller/scene2_common.h"

#include "core/globals/common_globals.h"
#include "core/languages/languages.h"
#include "core/view/screen_rules.h"
#include "engine/device/device.h"
#include "system/controller/packed_systems.h"

namespace Zentara::SectorScene {

void Scene2Common::OnCreate() {
    Languages::RestoreStoredTexts();
    InitLandscapeSupport();
    KeepScreenAwake(true);
}

void Scene2Common::OnPause(bool paused) {
    if (!paused) InitLandscapeSupport();
}

void Scene2Common::AdoptNomenclators(bool requestSucceeded) {
    if (!requestSucceeded) {
        serverIsDown = true;
        // Has to come before CheckNomenclators, which works on what is stored by then.
        UsePackedNomenclators();
    }
    CommonGlobals::CheckNomenclators();
}

}  // namespace Zentara::SectorScene
