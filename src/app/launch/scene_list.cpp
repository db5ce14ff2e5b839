#include "app/launch/scene_list.h"

#include "core/globals/scene_chooser.h"
#include "core/globals/scene_names.h"
#include "scenes/galaxy/galaxy_scene.h"
#include "scenes/legacy/legacy_scenes.h"
#include "scenes/system/system_scene.h"

namespace Zentara {

std::vector<Engine::SceneDefinition> SceneList() {
    return {
        {SceneName::Start, [](Object& root) { root.Add<SceneChooser>(); }},
        {SceneName::Galaxy, GalaxyScene::S1::BuildGalaxyScene},
        {SceneName::System, SectorScene::S3::BuildSystemScene},
        {SceneName::LegacyGalaxy, Scenes::BuildLegacyGalaxyScene},
        {SceneName::LegacyTransition, Scenes::BuildLegacyTransitionScene},
        {SceneName::LegacySector, Scenes::BuildLegacySectorScene},
    };
}

}  // namespace Zentara
