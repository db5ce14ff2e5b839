#include "server/https/connection.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace Zentara::Server {
namespace {

constexpr std::size_t LargestBody = 1 << 20;
// One TLS record.
constexpr std::size_t ReadSize = 16 * 1024;

const char* StatusText(int status) {
    constexpr std::pair<int, const char*> Texts[] = {
        {200, "OK"},
        {400, "Bad Request"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {408, "Request Timeout"},
        {413, "Content Too Large"},
        {415, "Unsupported Media Type"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {505, "HTTP Version Not Supported"},
    };
    const auto* found =
        std::find_if(std::begin(Texts), std::end(Texts), [&](const auto& text) { return text.first == status; });
    return found == std::end(Texts) ? "Error" : found->second;
}

std::string Message(const Reply& reply, bool close) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: {}\r\n"
        "Connection: {}\r\n\r\n{}",
        reply.status, StatusText(reply.status), reply.body.size(), close ? "close" : "keep-alive", reply.body);
}

}  // namespace

Connection::Connection(int socket, SSL_CTX* context, const ConnectionLimits& limits, Clock::time_point now)
    : socket_(socket), ssl_(SSL_new(context)), limits_(limits), deadline_(now + limits.readDeadline) {
    if (ssl_ && SSL_set_fd(ssl_, socket_) == 1)
        SSL_set_accept_state(ssl_);
    else
        state_ = State::Closed;
}

Connection::~Connection() {
    SSL_free(ssl_);
    close(socket_);
}

Connection::Wait Connection::Advance(Clock::time_point now) {
    for (;;) {
        const State before = state_;
        Wait wait = Wait::Closed;
        switch (state_) {
            case State::Handshake:
                wait = Handshake(now);
                break;
            case State::Read:
                wait = Read(now);
                break;
            case State::Write:
                wait = Write(now);
                break;
            case State::Answer:
                return Wait::Answer;
            case State::Closed:
                return Wait::Closed;
        }
        if (state_ == before) return wait;
    }
}

Connection::Wait Connection::Blocked(int result) {
    switch (SSL_get_error(ssl_, result)) {
        case SSL_ERROR_WANT_READ:
            return Wait::Readable;
        case SSL_ERROR_WANT_WRITE:
            return Wait::Writable;
        default:
            state_ = State::Closed;
            return Wait::Closed;
    }
}

Connection::Wait Connection::Handshake(Clock::time_point now) {
    ERR_clear_error();
    const int result = SSL_do_handshake(ssl_);
    if (result != 1) return Blocked(result);
    state_ = State::Read;
    deadline_ = now + limits_.idleDeadline;
    return Wait::Readable;
}

Connection::Wait Connection::Read(Clock::time_point now) {
    for (;;) {
        RequestParse parse = ParseRequest(received_, LargestBody);
        if (parse.outcome == RequestParse::Outcome::Complete) {
            received_.erase(0, parse.consumed);
            request_ = std::move(parse.request);
            state_ = State::Answer;
            deadline_ = Clock::time_point::max();
            return Wait::Answer;
        }
        if (parse.outcome == RequestParse::Outcome::Refused) {
            Send(ErrorReply(parse.status, parse.reason), true, now);
            return Wait::Writable;
        }
        char buffer[ReadSize];
        ERR_clear_error();
        const int size = SSL_read(ssl_, buffer, sizeof buffer);
        if (size <= 0) return Blocked(size);
        if (received_.empty()) deadline_ = now + limits_.readDeadline;
        received_.append(buffer, size);
    }
}

Connection::Wait Connection::Write(Clock::time_point now) {
    while (sent_ < sending_.size()) {
        ERR_clear_error();
        const int size = SSL_write(ssl_, sending_.data() + sent_,
                                   static_cast<int>(std::min<std::size_t>(sending_.size() - sent_, INT_MAX)));
        if (size <= 0) return Blocked(size);
        sent_ += size;
        deadline_ = now + limits_.writeStall;
    }
    sending_.clear();
    sent_ = 0;
    if (closeWhenSent_) {
        SSL_shutdown(ssl_);
        state_ = State::Closed;
        return Wait::Closed;
    }
    state_ = State::Read;
    deadline_ = now + (received_.empty() ? limits_.idleDeadline : limits_.readDeadline);
    return Wait::Readable;
}

void Connection::Answer(const Reply& reply, Clock::time_point now) {
    Send(reply, !request_.keepAlive || ++requests_ >= limits_.requestsPerConnection, now);
}

void Connection::Send(const Reply& reply, bool close, Clock::time_point now) {
    sending_ = Message(reply, close);
    sent_ = 0;
    closeWhenSent_ = close;
    state_ = State::Write;
    deadline_ = now + limits_.writeStall;
}

void Connection::Expire(Clock::time_point now) {
    if (state_ == State::Read && !received_.empty())
        Send(ErrorReply(408, "The request took too long"), true, now);
    else
        state_ = State::Closed;
}

}  // namespace Zentara::Server
