/*
 * Leaves the scene it is created in for the stored one, or for the galaxy scene when the stored
 * name is unknown or already running.
 */
#include "core/globals/scene_chooser.h"

#include "core/globals/scene_names.h"
#include "engine/scene/world.h"
#include "engine/store/saves.h"

namespace Zentara {

void SceneChooser::OnCreate() {
    World& world = World::Get();
    const std::string stored = Saves().Load("ChooseScene", SceneName::Galaxy);
    const bool showsSomething = world.HasScene(stored) && stored != world.SceneName();
    world.LoadScene(showsSomething ? stored : SceneName::Galaxy);
}

}  // namespace Zentara
