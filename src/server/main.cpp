#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "engine/base/files.h"
#include "server/https/https_server.h"

namespace {

// The server writes nothing, so it has nothing to finish.
void ExitWhenInputEnds() {
    for (char byte; read(STDIN_FILENO, &byte, 1) > 0;) {
    }
    _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Zentara;
    std::string state;
    std::string catalogue = Engine::ResourcePath("catalogue") / Storage::FileName;
    std::string phrases = Engine::ResourcePath("data/phrases");
    std::string host = "127.0.0.1";
    int port = 0;
    bool tiedToInput = false;

    CLI::App command{"Answers the app's requests from the catalogue. Prints its address and pin when it is ready."};
    command.add_option("--state", state, "The folder in which the server keeps its key")->required();
    command.add_option("--catalogue", catalogue, "The file that zentara-catalogue wrote");
    command.add_option("--phrases", phrases, "The folder of the phrase tables");
    command.add_option("--host", host, "The address to listen on")->capture_default_str();
    command.add_option("--port", port, "The port to listen on; a free one if not given")->check(CLI::Range(0, 65535));
    command.add_flag("--until-input-ends", tiedToInput, "Exit when standard input is closed");
    CLI11_PARSE(command, argc, argv);

    try {
        if (tiedToInput) std::thread(ExitWhenInputEnds).detach();
        const Server::Service service(catalogue, phrases);
        const Server::Identity identity(state);
        Server::ServeHttps(service, identity, host, port, [&](const std::string& address) {
            fmt::print("address {}\npin {}\n", address, identity.Pin());
            std::fflush(stdout);
        });
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
