#include "test_scenes.h"

namespace Zentara {

std::vector<Engine::SceneDefinition> TestScenes() {
    return {};
}

}  // namespace Zentara
