#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Zentara {

// zentara-server as a child process on a free loopback port. It stops with this object, or with this process.
class LocalServer {
public:
    // Returns when the server is ready; throws std::runtime_error when it does not start.
    // The first start with a folder makes the key that later ones reuse. Many servers may share a folder.
    // `options` go to the server as they are, such as {"--idle-deadline", "0.5"}.
    explicit LocalServer(const std::filesystem::path& stateDirectory = BuildStateDirectory(),
                         const std::filesystem::path& catalogue = {}, const std::vector<std::string>& options = {});
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Such as "https://127.0.0.1:40123".
    const std::string& Address() const { return address_; }
    // The 540 hexadecimal digits of the server's public key.
    const std::string& Pin() const { return pin_; }
    // The server's process id, for a look at what it uses.
    int Process() const { return process_; }

    // A folder inside the build tree, so that all tests together make only one key.
    static std::filesystem::path BuildStateDirectory();

private:
    void Stop();

    int process_ = 0;
    // The server's standard input and output; it exits when this closes.
    int channel_ = -1;
    std::string address_;
    std::string pin_;
};

}  // namespace Zentara
