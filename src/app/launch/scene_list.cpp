#include "app/launch/scene_list.h"

#include "core/globals/scene_chooser.h"
#include "core/globals/scene_names.h"

namespace Zentara {

std::vector<Engine::SceneDefinition> SceneList() {
    return {
        {SceneName::Start, [](Object& root) { root.Add<SceneChooser>(); }},
    };
}

}  // namespace Zentara
