#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/launch/launch.h"
#include "app/launch/scene_list.h"
#include "engine/device/device.h"
#include "engine/device/sound.h"

namespace {

std::filesystem::path UserDataDirectory() {
    const auto variable = [](const char* name) {
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    return (variable("XDG_DATA_HOME").empty() ? variable("HOME") / ".local/share" : variable("XDG_DATA_HOME")) /
           "zentara";
}

}  // namespace

int main(int argc, char** argv) try {
    Zentara::LaunchOptions options{.dataDirectory = UserDataDirectory()};
    options.configuration.englishEncyclopediaAddress = "https://en.wikipedia.org";
    options.configuration.encyclopediaAddressPattern = "https://{language}.wikipedia.org";
    CLI::App parser("Zentara: a 3D map of the Milky Way and of the star systems around the Sun.", "zentara");
    Zentara::AddLaunchOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);

    Engine::Device() = Engine::ThisDevice();
    Zentara::Launch launch(options, Zentara::SceneList());
    Engine::Sounds().OpenOutput();
    launch.App().Run();
    Engine::Sounds().CloseOutput();
} catch (const std::exception& error) {
    fmt::print(stderr, "zentara: {}\n", error.what());
    return 1;
}
