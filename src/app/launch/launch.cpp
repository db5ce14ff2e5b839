#include "app/launch/launch.h"

#include "engine/base/log.h"
#include "engine/store/saves.h"

namespace Zentara {
Launch::Launch(const LaunchOptions& options, std::vector<Engine::SceneDefinition> scenes)
    : application_(options.window, scenes) {
    const std::string first = options.scene.empty() ? scenes.front().name : options.scene;
    if (!application_.Scenes().HasScene(first)) throw std::runtime_error("There is no scene named '" + first + "'");
    Engine::OpenSaves(options.dataDirectory, options.durability);
    Config() = options.offline ? Configuration{} : options.configuration;
    if (!options.offline && Config().ServerAddress.empty()) StartLocalServer(options);
    Links() = options.links;
    application_.Scenes().LoadScene(first);
}

Launch::~Launch() {
    constexpr std::chrono::seconds LongestWaitAtClose{2};
    try {
        Engine::Saves().CatchUp(LongestWaitAtClose);
    } catch (const Engine::StoreError& error) {
        Engine::Log(error.what());
    }
}

void Launch::StartLocalServer(const LaunchOptions& options) {
    const auto& folder = options.serverStateDirectory;
    server_.emplace(folder.empty() ? options.dataDirectory / "server" : folder);
    Config().ServerAddress = server_->Address();
    Config().PUB_KEY = server_->Pin();
}

}  // namespace Zentara
