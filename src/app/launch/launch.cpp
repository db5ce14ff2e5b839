#include "app/launch/launch.h"

namespace Zentara {

Launch::Launch(const LaunchOptions& options, std::vector<Engine::SceneDefinition> scenes)
    : application_(options.window, scenes) {
    const std::string first = options.scene.empty() ? scenes.front().name : options.scene;
    if (!application_.Scenes().HasScene(first)) throw std::runtime_error("There is no scene named '" + first + "'");
    application_.Scenes().LoadScene(first);
}

}  // namespace Zentara
