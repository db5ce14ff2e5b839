#pragma once

#include <atomic>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "server/https/http_request.h"
#include "server/https/idle_roster.h"
#include "server/https/loop.h"
#include "server/https/memory_budget.h"
#include "server/https/tls_stream.h"
#include "server/service/service.h"

struct ssl_ctx_st;

namespace Zentara::Server {

// What one connection may take of the server. A connection holds no thread, so these bound only its time.
struct ConnectionLimits {
    // From the connection's start to the end of its handshake, and from a request's first byte to its last.
    std::chrono::milliseconds readDeadline{15'000};
    // A kept-alive connection that asks nothing.
    std::chrono::milliseconds idleDeadline{20'000};
    // A reply that the client stops taking.
    std::chrono::milliseconds writeStall{30'000};
    int requestsPerConnection = 1000;
};

// What every connection of a server shares.
struct Surroundings {
    const Service& service;
    const ConnectionLimits& limits;
    ssl_ctx_st* tls;
    MemoryBudget& budget;
    // Where whatever may take long is answered, so that the threads of the connections only read, route and write.
    boost::asio::thread_pool& workers;
    boost::asio::thread_pool& longForms;
    IdleRoster& idle;
    std::atomic<std::size_t>& open;
    // Counts what clients send, the replies and the connections that ended, so that a quiet spell can be told: one in
    // which nothing comes at all, as giving memory back stalls every thread that asks for some meanwhile.
    std::atomic<std::uint64_t>& activity;
};

// One client's TLS connection: the handshake, then its requests one at a time, each answered before the next is read.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Clock = std::chrono::steady_clock;

    // `socket` belongs to `loop`'s thread.
    Connection(boost::asio::ip::tcp::socket socket, Loop& loop, const Surroundings& surroundings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs on the loop's thread until the connection ends.
    static boost::asio::awaitable<void> Serve(std::shared_ptr<Connection> connection);

    // On the loop's thread: whether the deadline has passed, and ending whatever the socket waits for then. What
    // was read so far stays, but no more comes, so that a reply can still be sent.
    bool Overdue(Clock::time_point now) const { return now >= deadline_; }
    void Expire();
    // From any thread: closes the connection if it still waits for a next request then.
    void Evict();

private:
    // A request read whole, or the reply that turns it down, and what it holds of the budget.
    struct Reading {
        WireRequest request;
        std::optional<Reply> refusal;
        MemoryBudget::Share held;
    };

    boost::asio::awaitable<void> Run();
    // Reads, answers and sends one request whose first bytes have come; whether the connection goes on. The
    // connection's `last` request is answered, then it closes.
    boost::asio::awaitable<bool> Handle(bool last);
    // Waits for the client's next bytes as a connection that may give way to a new client; false when it closes.
    boost::asio::awaitable<bool> AwaitClient();
    // Reads at most `most` bytes of what comes next onto what was received.
    boost::asio::awaitable<boost::system::error_code> Receive(std::size_t most);
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    // Reads a request whose first bytes have come. Nothing when the connection ends before it is whole, unless it ran
    // out of time.
    boost::asio::awaitable<std::optional<Reading>> Read();
    // Gives the parser what has come of a head that came whole, and of its body, and notes the request's refusal if
    // it is one; whether more must come before it can go on.
    bool Parse(Parser& parser, Reading& reading);
    // Waits until the budget has room for `share` to hold `bytes`; false once the request runs out of time.
    boost::asio::awaitable<bool> AwaitRoom(MemoryBudget::Share& share, std::size_t bytes);
    boost::asio::awaitable<Reply> Answer(HttpRequest request);
    // Whether the client took it all.
    boost::asio::awaitable<bool> Send(const Reply& reply, bool close);
    boost::asio::awaitable<void> Close();
    std::string_view Received() const;

    void Arm(std::chrono::milliseconds span);
    void Disarm() { deadline_ = Clock::time_point::max(); }

    TlsStream stream_;
    Loop& loop_;
    const Surroundings& surroundings_;
    Clock::time_point deadline_ = Clock::time_point::max();
    bool expired_ = false;
    std::optional<IdleRoster::Place> idle_;
    boost::beast::flat_buffer received_;
};

}  // namespace Zentara::Server
