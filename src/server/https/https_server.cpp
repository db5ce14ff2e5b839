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
#include "server/https/idle_roster.h"
#include "server/https/loop.h"

namespace Zentara::Server {
namespace {

namespace asio = boost::asio;

constexpr auto Await = asio::as_tuple(asio::use_awaitable);
// How often a server that has all the connections it may have, and none to close, looks whether one has closed.
constexpr auto AcceptPause = std::chrono::milliseconds(50);
// How long a server that has closed a waiting connection for a new client waits for it to be gone, and how often it
// looks.
constexpr auto EvictionWait = std::chrono::milliseconds(50);
constexpr auto EvictionStep = std::chrono::milliseconds(1);
constexpr auto QuietSpell = std::chrono::seconds(1);
constexpr int LargeAllocation = 128 * 1024;

constexpr int ListenBacklog = 1024;
// Descriptors kept for the catalogue's files and the process's own.
constexpr rlim_t SpareFiles = 64;

// As many connections as the process may open files for, within `wanted`.
std::size_t MostConnections(rlim_t wanted) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return std::max<rlim_t>(std::min(wanted, files.rlim_cur - std::min(files.rlim_cur, SpareFiles)), 1);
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
    // A connection keeps no TLS buffer while it waits, sends a long reply a record at a time so that each gives its
    // client the write stall again, and reads what the socket holds at once.
    SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE);
    SSL_CTX_set_read_ahead(context, 1);
    // A client resumes with the ticket that it keeps; a cache here would hold a session for each of the last
    // twenty thousand clients.
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_OFF);
}

// Waits until the server has fewer connections than it may, making room as a new client asks for it: the connection
// that has waited longest for its client's next bytes is closed. With none to close, the new clients wait in the
// backlog.
asio::awaitable<void> MakeRoom(asio::ip::tcp::acceptor& acceptor, const Surroundings& surroundings, std::size_t most) {
    asio::steady_timer pause(acceptor.get_executor());
    while (surroundings.open >= most) {
        co_await acceptor.async_wait(asio::socket_base::wait_read, Await);
        if (!surroundings.idle.EvictLongest()) {
            pause.expires_after(AcceptPause);
            co_await pause.async_wait(Await);
            continue;
        }
        // The evicted connection closes on its own thread within moments.
        for (int waited = 0; surroundings.open >= most && waited < EvictionWait / EvictionStep; ++waited) {
            pause.expires_after(EvictionStep);
            co_await pause.async_wait(Await);
        }
    }
}

// Takes the clients in turn onto the threads.
asio::awaitable<void> Accept(asio::ip::tcp::acceptor& acceptor, std::vector<Loop>& loops,
                             const Surroundings& surroundings, std::size_t most) {
    asio::steady_timer pause(acceptor.get_executor());
    for (std::size_t turn = 0;;) {
        co_await MakeRoom(acceptor, surroundings, most);
        Loop& loop = loops[turn++ % loops.size()];
        auto [error, socket] = co_await acceptor.async_accept(loop.Context(), Await);
        if (error) {
            // Out of descriptors, most likely, until a connection closes.
            pause.expires_after(AcceptPause);
            co_await pause.async_wait(Await);
            continue;
        }
        socket.set_option(asio::ip::tcp::no_delay(true), error);
        const auto executor = socket.get_executor();
        asio::co_spawn(executor, Connection::Serve(std::make_shared<Connection>(std::move(socket), loop, surroundings)),
                       asio::detached);
    }
}

// Gives the memory that the requests of a busy spell took back to the system once a second has passed in which no
// client sent anything: freed memory otherwise stays with the threads that used it, and so the server's size would stay
// at its peak. Clients that are still sending, even slowly, would meet the stall that giving back costs, and then the
// faults of taking the memory again.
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
                const ConnectionLimits& limits, std::size_t memoryBudget, std::size_t connections,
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
    std::vector<Loop> loops(cores);
    // Searches take the processor alone, as the catalogue stays in memory: more workers than cores would only queue.
    asio::thread_pool workers(cores);
    // Long forms get a quarter of the cores at most.
    asio::thread_pool longForms(std::max<std::size_t>(2, cores / 4));
    MemoryBudget budget(memoryBudget);
    IdleRoster idle;
    std::atomic<std::size_t> open = 0;
    std::atomic<std::uint64_t> activity = 0;
    const Surroundings surroundings{service, limits,  tls.native_handle(), budget, workers, longForms, idle,
                                    open,    activity};

    auto& reception = loops.front().Context();
    auto acceptor = Listen(reception, host, port);
    asio::co_spawn(reception, Accept(acceptor, loops, surroundings, MostConnections(connections)), asio::detached);
    asio::co_spawn(loops.back().Context(), GiveBackWhenQuiet(activity), asio::detached);
    for (auto& loop : loops) asio::co_spawn(loop.Context(), loop.Sweep(), asio::detached);

    ready(fmt::format("https://{}:{}", host.find(':') != std::string::npos ? "[" + host + "]" : host,
                      acceptor.local_endpoint().port()));
    std::vector<std::thread> running;
    for (auto& loop : loops) {
        running.emplace_back([&loop] {
            const auto work = asio::make_work_guard(loop.Context());
            loop.Context().run();
        });
    }
    for (auto& thread : running) thread.join();
}

}  // namespace Zentara::Server
