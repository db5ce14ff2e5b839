#pragma once

#include "app/launch/options.h"
#include "engine/app/application.h"
#include "server/local_server.h"

namespace Zentara {

// The running app: everything that a launch sets up, with its first scene asked for.
class Launch {
public:
    // Throws when the options cannot be met.
    Launch(const LaunchOptions& options, std::vector<Engine::SceneDefinition> scenes);
    // Puts on storage what saves could not, waiting a little for another copy of the app that saves.
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    Engine::Application& App() { return application_; }

private:
    void StartLocalServer(const LaunchOptions& options);

    std::optional<LocalServer> server_;
    Engine::Application application_;
};

}  // namespace Zentara
