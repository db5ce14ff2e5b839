#pragma once

#include <chrono>
#include <string>

#include "server/https/http_request.h"
#include "server/service/service.h"

struct ssl_st;
struct ssl_ctx_st;

namespace Zentara::Server {

using Clock = std::chrono::steady_clock;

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

// One client's TLS connection: the handshake, then its requests one at a time, each answered before the next is read.
class Connection {
public:
    enum class Wait { Readable, Writable, Answer, Closed };

    // Takes the socket, which must not block.
    Connection(int socket, ssl_ctx_st* context, const ConnectionLimits& limits, Clock::time_point now);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int Socket() const { return socket_; }

    // Goes as far as the socket allows, and says what it waits for.
    Wait Advance(Clock::time_point now);
    // The request that an answer is awaited for.
    const HttpRequest& Request() const { return request_; }
    void Answer(const Reply& reply, Clock::time_point now);

    bool Overdue(Clock::time_point now) const { return now >= deadline_; }
    // A request under way is answered with 408; otherwise the connection just closes.
    void Expire(Clock::time_point now);

private:
    enum class State { Handshake, Read, Answer, Write, Closed };

    Wait Blocked(int result);
    Wait Handshake(Clock::time_point now);
    Wait Read(Clock::time_point now);
    Wait Write(Clock::time_point now);
    void Send(const Reply& reply, bool close, Clock::time_point now);

    int socket_;
    ssl_st* ssl_;
    const ConnectionLimits& limits_;
    State state_ = State::Handshake;
    Clock::time_point deadline_;
    std::string received_;
    std::string sending_;
    std::size_t sent_ = 0;
    bool closeWhenSent_ = false;
    HttpRequest request_;
    int requests_ = 0;
};

}  // namespace Zentara::Server
