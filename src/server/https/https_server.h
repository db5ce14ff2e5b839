#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "server/https/connection.h"
#include "server/https/identity.h"
#include "server/service/service.h"

namespace Zentara::Server {

// Answers requests until the process ends. Port 0 takes a free one; `ready` gets the server's address.
// `memoryBudget` bounds the bytes of heads, bodies and replies that all connections hold together; the server holds
// at most `connections` at once, fewer if it may not open as many files. Throws when it cannot listen.
void ServeHttps(const Service& service, const Identity& identity, const std::string& host, int port,
                const ConnectionLimits& limits, std::size_t memoryBudget, std::size_t connections,
                const std::function<void(const std::string& address)>& ready);

}  // namespace Zentara::Server
