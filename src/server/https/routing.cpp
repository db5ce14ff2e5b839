#include "server/https/routing.h"

namespace Zentara::Server {
namespace {

// A form longer than this takes a while to be read, whatever it asks for.
constexpr std::size_t QuickForm = 4 * 1024;

}  // namespace

Reply Answer(const Service& service, const HttpRequest& request) {
    if (request.method != "POST") return service.Answer(request.method, request.path);
    if (request.multipartForm) return ErrorReply(415, "The form is not url-encoded");
    return service.Answer(request.method, request.path, request.body);
}

Answerer AnswererOf(const Service& service, const HttpRequest& request) {
    if (request.body.size() > QuickForm) return Answerer::LongForms;
    return service.MayTakeLong(request.method, request.path) ? Answerer::Worker : Answerer::Reader;
}

}  // namespace Zentara::Server
