/*
 * Pairs each scene's name with its build function, which runs only when somebody calls it.
 */
#include "test_scenes.h"

#include "scenes/bodies_scene.h"
#include "scenes/shell_scene.h"
#include "scenes/widget_scene.h"

namespace Zentara {

std::vector<Engine::SceneDefinition> TestScenes() {
    return {{"Widgets", BuildWidgetScene}, {"Shell", BuildShellScene}, {"Bodies", BuildBodiesScene}};
}

}  // namespace Zentara
