#include "server/https/https_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <stdexcept>

namespace Zentara::Server {
namespace {

constexpr std::size_t LargestBody = 1 << 20;
// A connection that is kept alive holds its thread.
constexpr std::size_t Threads = 32;
constexpr std::size_t RequestsPerConnection = 1'000'000;
constexpr int ListenBacklog = 128;
constexpr int PayloadTooLarge = 413;

void Send(Reply reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, "application/json; charset=utf-8");
}

void Route(httplib::Server& server, const Service& service) {
    server.set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
        Send(service.Answer(request.method, request.path), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Reading the body here avoids the library's limit of 8 KB for forms, which a scene's texts exceed.
    server.Post(".*", [&](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& read) {
        if (request.is_multipart_form_data()) return Send(ErrorReply(415, "The form is not url-encoded"), response);
        std::string body;
        const bool announced = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        const bool whole = !announced || read([&](const char* data, std::size_t size) {
            body.append(data, size);
            return body.size() <= LargestBody;
        });
        if (whole) return Send(service.Answer(request.method, request.path, body), response);
        const bool tooLarge = body.size() > LargestBody || response.status == PayloadTooLarge;
        Send(tooLarge ? ErrorReply(PayloadTooLarge, "The form is too large") : ErrorReply(400, "The form is cut short"),
             response);
    });
}

}  // namespace

void ServeHttps(const Service& service, const Identity& identity, const std::string& host, int port,
                const std::function<void(const std::string& address)>& ready) {
    httplib::SSLServer server(identity.Certificate(), identity.Key());
    server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(RequestsPerConnection);
    server.set_payload_max_length(LargestBody);
    // The library's own options would let a second server share the port unnoticed.
    socket_t listener = INVALID_SOCKET;
    server.set_socket_options([&](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listener = socket;
    });
    Route(server, service);

    const int bound = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
    // Its backlog of five would make a burst of connections wait a second.
    if (bound < 0 || listen(listener, ListenBacklog) != 0)
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", host, port));
    const bool ipv6 = host.find(':') != std::string::npos;
    ready(fmt::format("https://{}:{}", ipv6 ? "[" + host + "]" : host, bound));
    if (!server.listen_after_bind()) throw std::runtime_error("Cannot accept connections any more");
}

}  // namespace Zentara::Server
