#include "app/launch/scene_list.h"

namespace Zentara {

std::vector<Engine::SceneDefinition> SceneList() {
    return {
        {"Start", [](Engine::Object&) {}},
    };
}

}  // namespace Zentara
