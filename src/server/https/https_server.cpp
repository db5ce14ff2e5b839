#include "server/https/https_server.h"

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/https/event_loop.h"
#include "server/https/routing.h"
#include "server/https/workers.h"

namespace Zentara::Server {
namespace {

constexpr int ListenBacklog = 1024;
constexpr rlim_t ConnectionBound = 16384;
// Descriptors kept for the catalogue's files and the process's own.
constexpr rlim_t SpareFiles = 64;

// As many connections as the process may open files for, within the bound.
std::size_t MostConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return std::max<rlim_t>(std::min(ConnectionBound, files.rlim_cur - std::min(files.rlim_cur, SpareFiles)), 1);
}

// Returns the listening socket and the port that it was given.
std::pair<int, int> Listen(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const auto fail = [&] { return std::runtime_error(fmt::format("Cannot listen on {} port {}", host, port)); };
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) throw fail();
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);
    const int listener = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (listener < 0 || bind(listener, found->ai_addr, found->ai_addrlen) != 0 ||
        listen(listener, ListenBacklog) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        if (listener >= 0) close(listener);
        throw fail();
    }
    const bool ipv6 = bound.ss_family == AF_INET6;
    const in_port_t network = ipv6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                   : reinterpret_cast<const sockaddr_in&>(bound).sin_port;
    return {listener, ntohs(network)};
}

std::shared_ptr<SSL_CTX> TlsContext(const Identity& identity) {
    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate(context.get(), identity.Certificate()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), identity.Key()) != 1)
        throw std::runtime_error("Cannot set up TLS with the server's key");
    SSL_CTX_set_options(context.get(), SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
    // Writes go on from where a full socket stopped them; an idle connection gives its buffers back.
    SSL_CTX_set_mode(context.get(),
                     SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
    return context;
}

}  // namespace

void ServeHttps(const Service& service, const Identity& identity, const std::string& host, int port,
                const ConnectionLimits& limits, const std::function<void(const std::string& address)>& ready) {
    // A client that goes away while it is sent a reply is no reason to stop.
    signal(SIGPIPE, SIG_IGN);
    const auto context = TlsContext(identity);
    const auto [listener, bound] = Listen(host, port);
    Reception reception{.listener = listener, .mostConnections = MostConnections()};
    // Searches take the processor alone, as the catalogue stays in memory: more threads than cores would only queue.
    Workers workers(std::max(2u, std::thread::hardware_concurrency()),
                    [&](const HttpRequest& request) { return Answer(service, request); });
    // As many loops again, which answer the quick look-ups themselves and spread the handshakes of many clients that
    // come at once over every core.
    std::vector<std::unique_ptr<EventLoop>> loops;
    for (std::size_t i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i) {
        loops.push_back(std::make_unique<EventLoop>(reception, context.get(), limits, service, workers));
        reception.loops.push_back(loops.back().get());
    }

    ready(fmt::format("https://{}:{}", host.find(':') != std::string::npos ? "[" + host + "]" : host, bound));
    std::vector<std::thread> threads;
    for (auto& loop : loops) threads.emplace_back([&loop] { loop->Run(); });
    for (auto& thread : threads) thread.join();
}

}  // namespace Zentara::Server
