#include "server/https/connection.h"

#include <openssl/ssl.h>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/write.hpp>

#include <array>
#include <tuple>

#include "server/https/routing.h"

namespace Zentara::Server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr auto Await = asio::as_tuple(asio::use_awaitable);
// One TLS record; the first read of a request, which is often all of it.
constexpr std::size_t ReadSize = 16 * 1024;
constexpr std::size_t FirstRead = 1024;
// How long a closing connection waits for the client to close too.
constexpr auto ClosingGrace = std::chrono::seconds(1);

http::response<http::string_body> Message(Reply reply, bool close) {
    http::response<http::string_body> message{static_cast<http::status>(reply.status), 11};
    message.set(http::field::content_type, "application/json; charset=utf-8");
    message.set(http::field::connection, close ? "close" : "keep-alive");
    message.body() = std::move(reply.body);
    message.prepare_payload();
    return message;
}

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, asio::ssl::context& tls, const Surroundings& surroundings)
    : stream_(std::move(socket), tls), surroundings_(surroundings), deadline_(stream_.get_executor()) {
    ++surroundings_.open;
}

Connection::~Connection() {
    --surroundings_.open;
    ++surroundings_.activity;
}

asio::awaitable<void> Connection::Serve(std::shared_ptr<Connection> connection) {
    co_await connection->Run();
}

void Connection::Arm(std::chrono::milliseconds span) {
    expired_ = false;
    deadline_.expires_after(span);
    deadline_.async_wait([weak = weak_from_this()](error_code error) {
        const auto self = weak.lock();
        // A wait that ended just before the deadline was set again is of no account.
        if (error || !self || self->deadline_.expiry() > Clock::now()) return;
        self->expired_ = true;
        auto& socket = self->stream_.next_layer();
        socket.cancel(error);
        // What was read so far stays; no more comes, so that a reply can still be sent.
        socket.shutdown(asio::socket_base::shutdown_receive, error);
    });
}

void Connection::Disarm() {
    deadline_.cancel();
}

asio::awaitable<void> Connection::Run() {
    const ConnectionLimits& limits = surroundings_.limits;
    Arm(limits.readDeadline);
    if (const auto [error] = co_await stream_.async_handshake(asio::ssl::stream_base::server, Await); error) co_return;
    for (int requests = 1;; ++requests) {
        auto reading = co_await Read();
        if (!reading) co_return;
        Reply reply;
        bool close = true;
        if (reading->refusal) {
            reply = std::move(*reading->refusal);
        } else {
            HttpRequest request = TakeRequest(std::move(reading->request));
            close = !request.keepAlive || requests >= limits.requestsPerConnection;
            reply = co_await Answer(std::move(request));
            reading->body = {};
        }
        ++surroundings_.activity;
        const auto held = surroundings_.budget.Reserve(reply.body.size());
        if (!co_await Send(std::move(reply), close)) co_return;
        if (close) {
            co_await Close();
            co_return;
        }
    }
}

asio::awaitable<error_code> Connection::Receive(std::size_t most) {
    const auto [error, size] = co_await stream_.async_read_some(received_.prepare(most), Await);
    received_.commit(size);
    co_return error;
}

asio::awaitable<std::optional<Connection::Reading>> Connection::Read() {
    const ConnectionLimits& limits = surroundings_.limits;
    if (received_.size() == 0) {
        // A connection that waits for its next request keeps only a small buffer.
        received_.shrink_to_fit();
        Arm(limits.idleDeadline);
        if (co_await Receive(FirstRead)) co_return std::nullopt;
    }
    Arm(limits.readDeadline);
    http::request_parser<http::string_body> parser;
    parser.header_limit(LargestHead);
    parser.body_limit(LargestBody);
    Reading reading;
    // The parser is handed all that has come and not yet been taken, and looks at the new bytes only.
    for (std::size_t head = 0;;) {
        const bool hadHead = parser.is_header_done();
        error_code error;
        const std::size_t used = received_.size() == 0 ? 0 : parser.put(received_.data(), error);
        received_.consume(used);
        if (!hadHead) head += used;
        const bool needMore = used == 0 || error == http::error::need_more;
        if (error && error != http::error::need_more)
            reading.refusal = RefuseUnparsed(error, parser.get());
        else if (!hadHead && parser.is_header_done())
            reading.refusal = Admit(parser.get(), reading.body);
        else if (!parser.is_header_done() && head + received_.size() > LargestHead)
            reading.refusal = ErrorReply(431, "The request's head is too large");
        if (reading.refusal) break;
        // The body counts as it arrives, so that a client that only announces a large one holds nothing.
        if (parser.is_header_done()) reading.body.Resize(parser.get().body().size());
        if (parser.is_done()) break;
        if (!needMore) continue;
        if (co_await Receive(ReadSize)) {
            if (!expired_) co_return std::nullopt;
            reading.refusal = ErrorReply(408, "The request took too long");
            break;
        }
    }
    Disarm();
    if (!reading.refusal) reading.request = parser.release();
    co_return reading;
}

std::optional<Reply> Connection::Admit(const Head& head, MemoryBudget::Share& body) {
    if (auto refusal = RefuseHead(head)) return refusal;
    if (surroundings_.budget.Spent()) return ErrorReply(503, "The server is busy: ask again in a while");
    body = surroundings_.budget.Reserve(0);
    return std::nullopt;
}

asio::awaitable<Reply> Connection::Answer(HttpRequest request) {
    const Service& service = surroundings_.service;
    const Answerer answerer = AnswererOf(service, request);
    if (answerer == Answerer::Reader) co_return Server::Answer(service, request);
    co_return co_await asio::co_spawn(
        answerer == Answerer::Worker ? surroundings_.workers : surroundings_.longForms,
        [&]() -> asio::awaitable<Reply> { co_return Server::Answer(service, request); }, asio::use_awaitable);
}

asio::awaitable<bool> Connection::Send(Reply reply, bool close) {
    auto message = Message(std::move(reply), close);
    http::serializer<false, http::string_body> serializer(message);
    while (!serializer.is_done()) {
        // Each step that the client takes of the reply gives it the whole stall again.
        Arm(surroundings_.limits.writeStall);
        if (const auto [error, size] = co_await http::async_write_some(stream_, serializer, Await); error)
            co_return false;
    }
    Disarm();
    co_return true;
}

asio::awaitable<void> Connection::Close() {
    Arm(std::chrono::duration_cast<std::chrono::milliseconds>(ClosingGrace));
    // Says that nothing more comes without waiting for the client to say so too.
    SSL_set_shutdown(stream_.native_handle(), SSL_RECEIVED_SHUTDOWN);
    co_await stream_.async_shutdown(Await);
    auto& socket = stream_.next_layer();
    error_code error;
    socket.shutdown(asio::socket_base::shutdown_send, error);
    // A refused request may still be arriving. Closing with it unread would reset the connection, and the client
    // might lose the reply before it reads it; so what comes is let go of until the client closes too.
    for (std::array<char, 4096> ignored; !error;)
        std::tie(error, std::ignore) = co_await socket.async_read_some(asio::buffer(ignored), Await);
}

}  // namespace Zentara::Server
