#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/device/window.h"

namespace CLI {
class App;
}

namespace Zentara {

// What one launch of the app, or of the driver, was asked for.
struct LaunchOptions {
    std::filesystem::path dataDirectory;
    std::string scene;
    Engine::Window::Options window;
};

// "540x960" as a width and a height; nothing when it is malformed or no usable size.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);

// Adds the options that the app and the driver share.
void AddLaunchOptions(CLI::App& parser, LaunchOptions& options);

}  // namespace Zentara
