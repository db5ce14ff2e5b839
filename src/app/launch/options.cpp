#include "app/launch/options.h"

#include <CLI/CLI.hpp>

#include "engine/base/strings.h"

namespace Zentara {

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto sides = Engine::Split(text, "x");
    if (sides.size() != 2) return std::nullopt;
    const auto [width, height] = std::pair(Engine::ParseInt(sides[0]).value_or(0), Engine::ParseInt(sides[1]).value_or(0));
    if (std::min(width, height) < 320 || std::max(width, height) > 8192) return std::nullopt;
    return std::pair(width, height);
}

void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
    parser.add_option("--data-dir", options.dataDirectory, "Folder of the save file")->type_name("DIR")->envname("ZENTARA_DATA_DIR");
    parser.add_option("--scene", options.scene, "Open this scene first")->type_name("NAME");
    const auto setSize = [&options](const std::string& text) {
        const auto size = ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 320 to 8192");
        std::tie(options.window.width, options.window.height) = *size;
    };
    parser.add_option_function<std::string>("--size", setSize, "Size of the window [540x960]")->type_name("WxH");
}

}  // namespace Zentara
