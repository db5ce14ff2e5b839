#include "server/https/routing.h"

namespace Zentara::Server {

Reply Answer(const Service& service, const HttpRequest& request) {
    if (request.method != "POST") return service.Answer(request.method, request.path);
    if (request.multipartForm) return ErrorReply(415, "The form is not url-encoded");
    return service.Answer(request.method, request.path, request.body);
}

bool TakesLong(const Service& service, const HttpRequest& request) {
    return service.MayTakeLong(request.method, request.path);
}

}  // namespace Zentara::Server
