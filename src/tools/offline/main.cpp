/*
 * Takes a resource folder and a target folder from the command line, has the packed files written,
 * and turns an exception into a message and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/offline/generator/generate_local_files.h"

int main(int argc, char** argv) {
    CLI::App command{"Writes the files that stand in for the server when it cannot be reached."};
    std::string resources;
    std::string packed;
    command.add_option("resources", resources, "The folder that zentara-catalogue wrote")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("packed", packed, "A new or empty folder to write to")->required();
    // On bad arguments or a call for help this macro returns from main, so nothing is written.
    CLI11_PARSE(command, argc, argv);
    try {
        Zentara::WritePackedFiles(resources, packed);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
