#include "server/https/https_server.h"

#include <fmt/core.h>
#include <malloc.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <sys/resource.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/https/connection.h"

namespace Zentara::Server {
namespace {

namespace asio = boost::asio;

constexpr auto Await = asio::as_tuple(asio::use_awaitable);
// How often a server that has all the connections it may have looks whether one has closed.
constexpr auto AcceptPause = std::chrono::milliseconds(50);
constexpr auto QuietSpell = std::chrono::seconds(1);
constexpr int LargeAllocation = 128 * 1024;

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

asio::ip::tcp::acceptor Listen(asio::io_context& context, const std::string& host, int port) {
    try {
        asio::ip::tcp::resolver resolver(context);
        const auto endpoint = resolver
                                  .resolve(host, std::to_string(port),
                                           asio::ip::tcp::resolver::passive | asio::ip::tcp::resolver::numeric_service)
                                  ->endpoint();
        asio::ip::tcp::acceptor acceptor(context);
        acceptor.open(endpoint.protocol());
        // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(ListenBacklog);
        return acceptor;
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", host, port));
    }
}

void SetUpTls(asio::ssl::context& tls, const Identity& identity) {
    SSL_CTX* context = tls.native_handle();
    if (SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate(context, identity.Certificate()) != 1 ||
        SSL_CTX_use_PrivateKey(context, identity.Key()) != 1)
        throw std::runtime_error("Cannot set up TLS with the server's key");
    SSL_CTX_set_options(context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
}

// Takes the clients in turn onto the threads, and holds the rest in the listening socket's backlog while the server
// has as many connections as it may.
asio::awaitable<void> Accept(asio::ip::tcp::acceptor& acceptor, std::vector<asio::io_context>& threads,
                             asio::ssl::context& tls, const Surroundings& surroundings, std::size_t most) {
    asio::steady_timer pause(acceptor.get_executor());
    for (std::size_t turn = 0;;) {
        if (surroundings.open >= most) {
            pause.expires_after(AcceptPause);
            co_await pause.async_wait(Await);
            continue;
        }
        auto [error, socket] = co_await acceptor.async_accept(threads[turn++ % threads.size()], Await);
        if (error) {
            // Out of descriptors, most likely, until a connection closes.
            pause.expires_after(AcceptPause);
            co_await pause.async_wait(Await);
            continue;
        }
        socket.set_option(asio::ip::tcp::no_delay(true), error);
        const auto executor = socket.get_executor();
        asio::co_spawn(executor, Connection::Serve(std::make_shared<Connection>(std::move(socket), tls, surroundings)),
                       asio::detached);
    }
}

// Gives the memory that the requests of a busy spell took back to the system once a second has passed without one:
// freed memory otherwise stays with the threads that used it, and so the server's size would stay at its peak.
asio::awaitable<void> GiveBackWhenQuiet(const std::atomic<std::uint64_t>& activity) {
    asio::steady_timer period(co_await asio::this_coro::executor);
    std::uint64_t seen = activity;
    for (bool busy = false;; seen = activity) {
        period.expires_after(QuietSpell);
        co_await period.async_wait(Await);
        if (activity != seen) {
            busy = true;
        } else if (busy) {
            malloc_trim(0);
            busy = false;
        }
    }
}

}  // namespace

void ServeHttps(const Service& service, const Identity& identity, const std::string& host, int port,
                const ConnectionLimits& limits, std::size_t memoryBudget,
                const std::function<void(const std::string& address)>& ready) {
    // A client that goes away while it is sent a reply is no reason to stop.
    signal(SIGPIPE, SIG_IGN);
    // Forms and replies of a request's size come from the system and go back to it when freed. Left to itself,
    // the allocator would raise this bound past them once one is freed, and keep each thread's share at its peak.
    mallopt(M_MMAP_THRESHOLD, LargeAllocation);
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SetUpTls(tls, identity);
    const std::size_t cores = std::max(2u, std::thread::hardware_concurrency());
    // A thread for each core reads, routes and writes; they spread the handshakes of many clients that come at once.
    std::vector<asio::io_context> threads(cores);
    // Searches take the processor alone, as the catalogue stays in memory: more workers than cores would only queue.
    asio::thread_pool workers(cores);
    // Long forms get a quarter of the cores at most.
    asio::thread_pool longForms(std::max<std::size_t>(2, cores / 4));
    MemoryBudget budget(memoryBudget);
    std::atomic<std::size_t> open = 0;
    std::atomic<std::uint64_t> activity = 0;
    const Surroundings surroundings{service, limits, budget, workers, longForms, open, activity};

    auto acceptor = Listen(threads.front(), host, port);
    asio::co_spawn(threads.front(), Accept(acceptor, threads, tls, surroundings, MostConnections()), asio::detached);
    asio::co_spawn(threads.back(), GiveBackWhenQuiet(activity), asio::detached);

    ready(fmt::format("https://{}:{}", host.find(':') != std::string::npos ? "[" + host + "]" : host,
                      acceptor.local_endpoint().port()));
    std::vector<std::thread> running;
    for (auto& thread : threads) {
        running.emplace_back([&thread] {
            const auto work = asio::make_work_guard(thread);
            thread.run();
        });
    }
    for (auto& thread : running) thread.join();
}

}  // namespace Zentara::Server
