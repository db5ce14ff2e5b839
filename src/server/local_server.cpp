/*
 * Starts the server binary with one end of a socket pair as its standard input and output, and
 * reads its address and pin from the other end. The constructor blocks in ReadGreeting until both
 * lines have come or the child has closed its end. Stop closes the channel, kills the child and
 * reaps it.
 */
#include "server/local_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace Zentara {
namespace {

// When the resource path ends in a slash, the first parent_path drops only that slash: "/b/res/"
// gives "/b/res" and then "/b".
std::filesystem::path BuildPath(const char* relative) {
    return Engine::ResourcePath("").parent_path().parent_path() / relative;
}

// Returns the error number.
int Spawn(std::vector<std::string> arguments, int channel, pid_t& process) {
    // The pointers lead into the strings of `arguments`, which must stay unchanged until
    // posix_spawn returns.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, channel, STDOUT_FILENO);
    const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// The words of the server's two lines; fewer when it exits before it has printed them.
std::vector<std::string> ReadGreeting(int channel) {
    std::string text;
    while (std::count(text.begin(), text.end(), '\n') < 2) {
        char buffer[1024];
        const ssize_t size = read(channel, buffer, sizeof buffer);
        if (size < 0 && errno == EINTR) continue;
        if (size <= 0) return {};
        text.append(buffer, size);
    }
    // The lines "address A" and "pin P" become four words, of which the constructor keeps the
    // second and the fourth.
    return Engine::Split(Engine::ReplaceAll(Engine::Trim(text), "\n", " "), " ");
}

}  // namespace

std::filesystem::path LocalServer::BuildStateDirectory() {
    return BuildPath("server-state");
}

LocalServer::LocalServer(const std::filesystem::path& stateDirectory, const std::filesystem::path& catalogue,
                         const std::vector<std::string>& options) {
    std::vector<std::string> arguments{BuildPath("bin/zentara-server"), "--until-input-ends", "--state",
                                       stateDirectory};
    if (!catalogue.empty()) arguments.insert(arguments.end(), {"--catalogue", catalogue});
    arguments.insert(arguments.end(), options.begin(), options.end());

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error(std::string("Cannot start the catalogue server: ") + std::strerror(errno));
    channel_ = ends[0];
    const int error = Spawn(arguments, ends[1], process_);
    // As long as this process held the child's end too, reading would not report that the child
    // has exited.
    close(ends[1]);
    if (error != 0) {
        // There is no child to stop, and Stop would pass kill an id that names none; an id of 0
        // signals the caller's whole process group.
        close(channel_);
        throw std::runtime_error("Cannot start " + arguments[0] + ": " + std::strerror(error));
    }

    const auto words = ReadGreeting(channel_);
    if (words.size() != 4) {
        // The destructor does not run for a constructor that throws, so the child is stopped here.
        Stop();
        throw std::runtime_error("The catalogue server exited before it was ready");
    }
    address_ = words[1];
    pin_ = words[3];
}

LocalServer::~LocalServer() {
    Stop();
}

void LocalServer::Stop() {
    close(channel_);
    kill(process_, SIGKILL);
    // A signal can interrupt the wait; without another try the dead child would stay a zombie.
    while (waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace Zentara
