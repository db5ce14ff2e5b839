/*
 * Reads the command line, prepares the key and the catalogue side by side and then serves HTTPS.
 * The deadlines start as the defaults of ConnectionLimits, are offered as seconds and go back to
 * milliseconds after parsing. When the server is ready, a callback prints the address and the pin
 * as two lines that a parent process can wait for. A std::exception on the way is printed to
 * standard error and ends the program with status 1.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <future>
#include <thread>

#include "engine/base/files.h"
#include "server/https/https_server.h"

namespace {

// The server writes nothing, so it has nothing to finish.
void ExitWhenInputEnds() {
    // The bytes themselves do not matter; read gives 0 at the end of input and -1 on an error, and
    // both end the loop.
    for (char byte; read(STDIN_FILENO, &byte, 1) > 0;) {
    }
    // A plain exit would run static destructors and exit handlers while the other threads still
    // work.
    _exit(0);
}

double Seconds(std::chrono::milliseconds span) {
    return std::chrono::duration<double>(span).count();
}

std::chrono::milliseconds Milliseconds(double seconds) {
    // Rounds up, so that a small positive number does not become a deadline of zero: 0.0004 gives
    // 1 ms, and 0.5 gives 500 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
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
    Server::ConnectionLimits limits;
    // Read from `limits` before the options are declared, so that the help text shows these values
    // as defaults.
    double readSeconds = Seconds(limits.readDeadline);
    double idleSeconds = Seconds(limits.idleDeadline);
    double stallSeconds = Seconds(limits.writeStall);
    std::size_t budgetMegabytes = 256;
    std::size_t connections = 16384;

    CLI::App command{"Answers the app's requests from the catalogue. Prints its address and pin when it is ready."};
    command.add_option("--state", state, "The folder in which the server keeps its key")->required();
    command.add_option("--catalogue", catalogue, "The file that zentara-catalogue wrote");
    command.add_option("--phrases", phrases, "The folder of the phrase tables");
    command.add_option("--host", host, "The address to listen on")->capture_default_str();
    command.add_option("--port", port, "The port to listen on; a free one if not given")->check(CLI::Range(0, 65535));
    const auto positive = CLI::PositiveNumber;
    command.add_option("--read-deadline", readSeconds, "Seconds in which a request must arrive whole")
        ->check(positive)
        ->capture_default_str();
    command.add_option("--idle-deadline", idleSeconds, "Seconds after which a connection that asks nothing is closed")
        ->check(positive)
        ->capture_default_str();
    command.add_option("--write-stall", stallSeconds, "Seconds after which a client that takes no reply is let go")
        ->check(positive)
        ->capture_default_str();
    command
        .add_option("--requests-per-connection", limits.requestsPerConnection,
                    "Requests after which a connection is closed")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command
        .add_option("--memory-budget", budgetMegabytes,
                    "Megabytes of heads, forms and replies that all connections may hold at once; past three quarters "
                    "of it a large form waits and a large reply gets 503")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command
        .add_option("--connections", connections,
                    "Connections held at once; past it the one that has waited longest for its client gives way")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command.add_flag("--until-input-ends", tiedToInput, "Exit when standard input is closed");
    // Returns from main after a wrong option or a request for help, so nothing below runs then.
    CLI11_PARSE(command, argc, argv);
    limits.readDeadline = Milliseconds(readSeconds);
    limits.idleDeadline = Milliseconds(idleSeconds);
    limits.writeStall = Milliseconds(stallSeconds);

    try {
        // Started before the slow work, so that the end of input also stops a server that is still
        // loading.
        if (tiedToInput) std::thread(ExitWhenInputEnds).detach();
        // The key and its certificate take the longest of a start and need nothing of the catalogue.
        auto signing = std::async(std::launch::async, [&] { return Server::Identity(state); });
        const Server::Service service(catalogue, phrases);
        // An exception from the other thread is thrown again here and reaches the handler below.
        const Server::Identity identity = signing.get();
        // The shift turns megabytes into bytes: 256 << 20 is 268435456.
        Server::ServeHttps(service, identity, host, port, limits, budgetMegabytes << 20, connections,
                           [&](const std::string& address) {
                               fmt::print("address {}\npin {}\n", address, identity.Pin());
                               // Output to a pipe or a socket stays in the buffer until that is
                               // full, so a waiting parent would not see the two lines without
                               // this.
                               std::fflush(stdout);
                           });
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
