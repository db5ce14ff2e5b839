#pragma once

#include <atomic>

#include "drive/driver.h"
#include "support/server/fake_server.h"

namespace Zentara::Drive {

// Steps in between the app and its server, and misbehaves in one way.
class FaultyServer {
public:
    static std::vector<std::string> Faults();

    FaultyServer(const std::string& fault, std::uint64_t seed, Driver& driver);

private:
    std::atomic<std::uint64_t> turn_;
    Engine::FakeServer server_;
};

}  // namespace Zentara::Drive
