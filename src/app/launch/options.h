#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/settings/configuration.h"
#include "core/settings/outgoing_links.h"
#include "engine/device/window.h"
#include "engine/store/file_commit.h"

namespace CLI {
class App;
}

namespace Zentara {

// What one launch of the app, or of the driver, was asked for.
struct LaunchOptions {
    std::filesystem::path dataDirectory;
    Engine::Durability durability = Engine::Durability::Flushed;
    std::string scene;
    Engine::Window::Options window;
    Configuration configuration;
    OutgoingLinks links;
    // Without a server's address the launch starts a server of its own, unless it is offline.
    bool offline = false;
    // Where that server keeps its key; by default in the data directory.
    std::filesystem::path serverStateDirectory;
};

// "540x960" as a width and a height; nothing when it is malformed or no usable size.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);

// Adds the options that the app and the driver share; what `options` holds now are their defaults. Each can also be
// given in the environment: --pub-key as ZENTARA_PUB_KEY.
void AddLaunchOptions(CLI::App& parser, LaunchOptions& options);

}  // namespace Zentara
