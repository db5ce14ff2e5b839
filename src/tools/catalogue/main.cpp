/*
 * Command line front end that takes a source and an output folder, runs the catalogue build and
 * prints the number it returns.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/catalogue/output/build_catalogue.h"

int main(int argc, char** argv) {
    CLI::App command{"Turns the source tables into the server's catalogue and the input of zentara-pack."};
    std::string data;
    std::string output;
    command.add_option("data", data, "The folder of the source tables")->required()->check(CLI::ExistingDirectory);
    command.add_option("output", output, "The folder to write to")->required();
    // Returns from main by itself on a bad argument or a help request, so the build starts only
    // with both folders given.
    CLI11_PARSE(command, argc, argv);
    try {
        fmt::print("{} systems\n", Zentara::Catalogue::BuildCatalogue(data, output));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
