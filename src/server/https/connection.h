#pragma once

#include <atomic>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "server/https/http_request.h"
#include "server/https/memory_budget.h"
#include "server/service/service.h"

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
    MemoryBudget& budget;
    // Where whatever may take long is answered, so that the threads of the connections only read, route and write.
    boost::asio::thread_pool& workers;
    boost::asio::thread_pool& longForms;
    std::atomic<std::size_t>& open;
    // Counts the replies and the connections that ended, so that a quiet spell can be told.
    std::atomic<std::uint64_t>& activity;
};

// One client's TLS connection: the handshake, then its requests one at a time, each answered before the next is read.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, const Surroundings& surroundings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs on the socket's executor until the connection ends.
    static boost::asio::awaitable<void> Serve(std::shared_ptr<Connection> connection);

private:
    // A request read whole, or the reply that turns it down.
    struct Reading {
        WireRequest request;
        std::optional<Reply> refusal;
        MemoryBudget::Share body;
    };

    boost::asio::awaitable<void> Run();
    // Reads at most `most` bytes of what comes next onto what was received.
    boost::asio::awaitable<boost::system::error_code> Receive(std::size_t most);
    // Nothing when the connection ends before a request is whole, unless it ran out of time.
    boost::asio::awaitable<std::optional<Reading>> Read();
    // A refusal of a request whose head has come; otherwise the share of the budget that its body is to take.
    std::optional<Reply> Admit(const Head& head, MemoryBudget::Share& body);
    boost::asio::awaitable<Reply> Answer(HttpRequest request);
    // Whether the client took it all.
    boost::asio::awaitable<bool> Send(Reply reply, bool close);
    boost::asio::awaitable<void> Close();

    // Ends whatever the socket waits for once `span` has passed, and lets no more be read.
    void Arm(std::chrono::milliseconds span);
    void Disarm();

    boost::asio::ssl::stream<boost::asio::ip::tcp::socket> stream_;
    const Surroundings& surroundings_;
    boost::asio::steady_timer deadline_;
    bool expired_ = false;
    boost::beast::flat_buffer received_;
};

}  // namespace Zentara::Server
