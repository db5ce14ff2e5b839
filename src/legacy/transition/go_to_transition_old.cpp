/*
 * Leaves the legacy galaxy by one of two scenes, chosen by the stored "transition" setting.
 */
#include "legacy/transition/go_to_transition_old.h"

#include "core/globals/scene_names.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "legacy/galaxy/scene1_old.h"

namespace Zentara::GalaxyScene::S1OLD {

void GoToTransitionOLD::ToggleFirst() {
    if (Saves().KeyExists("transition")) return Toggle();
    RaiseEvent("Go To Orion Arm");
    Scene1GlobalsOLD::Instance().SelectStructure(KnownName::OrionArm);
    StartTask(Toggle(Scene1GlobalsCommon::transitionDuration));
}

// Stopping the tasks first cancels a delayed load that ToggleFirst may have begun. A missing
// setting counts as true and leads to the transition.
void GoToTransitionOLD::Toggle() {
    StopAllTasks();
    World::Get().LoadScene(Saves().Load("transition", true) ? SceneName::LegacyTransition : SceneName::LegacySector);
}

Task GoToTransitionOLD::Toggle(float t) {
    co_await Seconds{t};
    // Without a delay the camera is not reset before the scene changes.
    if (t != 0) RaiseEvent("ResetCamera");
    World::Get().LoadScene(SceneName::LegacyTransition);
}

}  // namespace Zentara::GalaxyScene::S1OLD
