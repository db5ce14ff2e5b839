#pragma once

#include "server/https/http_request.h"
#include "server/service/service.h"

namespace Zentara::Server {

// The service's reply to a request as it came over the wire.
Reply Answer(const Service& service, const HttpRequest& request);

// Whether answering may take long enough to hold up the other connections that one thread serves.
bool TakesLong(const Service& service, const HttpRequest& request);

}  // namespace Zentara::Server
