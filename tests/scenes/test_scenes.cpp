#include "test_scenes.h"

#include "scenes/widget_scene.h"

namespace Zentara {

std::vector<Engine::SceneDefinition> TestScenes() {
    return {{"Widgets", BuildWidgetScene}};
}

}  // namespace Zentara
