#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "server/https/connection.h"
#include "server/https/identity.h"
#include "server/service/service.h"

namespace Zentara::Server {

// Answers requests until the process ends. Port 0 takes a free one; `ready` gets the server's address.
// `memoryBudget` bounds the bytes of bodies and replies that all connections hold together. Throws when it cannot
// listen.
void ServeHttps(const Service& service, const Identity& identity, const std::string& host, int port,
                const ConnectionLimits& limits, std::size_t memoryBudget,
                const std::function<void(const std::string& address)>& ready);

}  // namespace Zentara::Server
