#pragma once

#include "server/https/http_request.h"
#include "server/service/service.h"

namespace Zentara::Server {

// The service's reply to a request as it came over the wire.
Reply Answer(const Service& service, const HttpRequest& request);

// Where a request is answered: a quick look-up by the thread that read it, a search by a worker, and a long form by
// one of the few threads kept for those, so that clients that send such forms hold up only each other.
enum class Answerer { Reader, Worker, LongForms };
Answerer AnswererOf(const Service& service, const HttpRequest& request);

}  // namespace Zentara::Server
