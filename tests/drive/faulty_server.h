#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "support/server/fake_server.h"

namespace Zentara::Drive {

// Each body of a record that the faulty server makes up has this name, by which a cached one is found out.
inline constexpr std::string_view MadeUpBody = "Made-up body";

// Steps in between the app and its server, and misbehaves in one way.
class FaultyServer {
public:
    static std::vector<std::string> Faults();

    FaultyServer(const std::string& fault, std::uint64_t seed, Driver& driver);

private:
    std::string Nonsense(const Engine::FakeServer::Received& request);

    std::atomic<std::uint64_t> turn_;
    std::atomic<std::uint64_t> hostileTurn_;
    Engine::FakeServer server_;
};

}  // namespace Zentara::Drive
