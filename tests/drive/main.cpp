/*
 * Plays a script against the app's scenes from the command line. The options are parsed first and
 * handed to Drive, which checks them, seeds the random draws, starts the app and runs the script
 * through a Driver. A standard exception from there ends in one line on stderr and exit status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <regex>

#include "app/launch/launch.h"
#include "app/launch/scene_list.h"
#include "drive/commands.h"
#include "drive/faulty_server.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "scenes/test_scenes.h"

namespace Zentara::Drive {
namespace {

struct DriveOptions {
    LaunchOptions launch;
    std::string script;
    std::uint64_t seed = 1;
    std::string serverFault;
    bool window = false;
    bool verbose = false;
};

void AddDriveOptions(CLI::App& parser, DriveOptions& options) {
    AddLaunchOptions(parser, options.launch);
    parser.add_option("SCRIPT", options.script, "The script's file, or - for standard input")->required();
    parser.add_option("--seed", options.seed, "Seed of the random draws [1]");
    // This option and the next write straight into the global device, so they take effect during
    // parsing, before Drive starts the app.
    parser.add_option("--device-language", Engine::Device().language, "Language of the pretended device [en]");
    parser.add_option("--device-memory", Engine::Device().memoryMegabytes, "Its memory in megabytes [8192]");
    parser
        .add_option("--server-fault", options.serverFault,
                    "Make the server misbehave, and pass over what is then missing on screen")
        ->check(CLI::IsMember(FaultyServer::Faults()));
    parser.add_flag("--window", options.window, "Use a real window, and hand it over to the user after the script");
    parser.add_flag("--verbose", options.verbose, "Show the app's log");
    parser.footer(CommandHelp());
}

void RequireLoopback(const Configuration& config) {
    // The empty first alternative lets an unset address through. The whole text must match, so a
    // host that merely begins with localhost is refused.
    const std::regex loopback(R"(|https?://(localhost|127(\.\d+){3}|\[::1\])(:\d+)?(/.*)?)");
    for (const auto& address :
         {config.ServerAddress, config.englishEncyclopediaAddress, config.encyclopediaAddressPattern}) {
        if (!std::regex_match(address, loopback)) throw std::runtime_error(address + " is not on this machine");
    }
}

void Drive(DriveOptions options) {
    std::ifstream file(options.script);
    if (options.script != "-" && !file) throw std::runtime_error("cannot read " + options.script);
    // Declared before the launch and so destroyed after it: a data directory in here lasts as long
    // as the app does.
    const Engine::TemporaryDirectory scratch;
    if (options.launch.dataDirectory.empty()) options.launch.dataDirectory = scratch.Path();
    RequireLoopback(options.launch.configuration);
    options.launch.serverStateDirectory = LocalServer::BuildStateDirectory();
    options.launch.durability = Engine::Durability::Cached;
    options.launch.window.offscreen = !options.window;
    // Seeded before the scenes and the app are made, so that any draw they make from it follows
    // from the seed too.
    Engine::Random() = Engine::RandomSource(options.seed);
    std::optional<Engine::LogRedirect> silence;
    if (!options.verbose) silence.emplace([](std::string_view) {});

    auto scenes = SceneList();
    for (auto& scene : TestScenes()) scenes.push_back(std::move(scene));
    Launch launch(options.launch, std::move(scenes));
    Driver driver(launch.App());
    std::optional<FaultyServer> faultyServer;
    // Comes after the driver, whose network patience it may cut, and replaces the server address
    // that is configured by then.
    if (!options.serverFault.empty()) faultyServer.emplace(options.serverFault, options.seed, driver);
    RunScript(driver, options.script == "-" ? std::cin : file, faultyServer.has_value());
    // One more frame brings out an error that the last command's input leads to.
    driver.Step();
    if (options.window) launch.App().Run();
}

}  // namespace
}  // namespace Zentara::Drive

// The try covers the whole body. CLI11_PARSE deals with parse errors and the help option itself
// and returns their exit status.
int main(int argc, char** argv) try {
    Zentara::Drive::DriveOptions options;
    CLI::App parser("Runs Zentara's real scenes off screen, by a script, faster than real time.", "zentara-drive");
    Zentara::Drive::AddDriveOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);
    Zentara::Drive::Drive(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "zentara-drive: {}\n", error.what());
    return 1;
}
