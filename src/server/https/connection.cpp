#include "server/https/connection.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "server/https/routing.h"

namespace Zentara::Server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr auto Await = asio::as_tuple(asio::use_awaitable);
// One TLS record.
constexpr std::size_t ReadSize = 16 * 1024;
// How long a closing connection waits for the client to answer its close_notify.
constexpr auto ClosingGrace = std::chrono::seconds(1);

http::response<http::string_body> Message(const Reply& reply, bool close) {
    http::response<http::string_body> message{static_cast<http::status>(reply.status), 11};
    message.set(http::field::content_type, "application/json; charset=utf-8");
    message.set(http::field::connection, close ? "close" : "keep-alive");
    message.body() = reply.body;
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
        const auto held = surroundings_.budget.Reserve(reply.body.size());
        if (!co_await Send(reply, close)) co_return;
        if (close) {
            co_await Close();
            co_return;
        }
    }
}

asio::awaitable<std::optional<Connection::Reading>> Connection::Read() {
    const ConnectionLimits& limits = surroundings_.limits;
    if (received_.size() == 0) {
        Arm(limits.idleDeadline);
        const auto [error, size] = co_await stream_.async_read_some(received_.prepare(ReadSize), Await);
        if (error) co_return std::nullopt;
        received_.commit(size);
    }
    Arm(limits.readDeadline);
    http::request_parser<http::string_body> parser;
    parser.header_limit(LargestHead);
    parser.body_limit(LargestBody);
    Reading reading;
    auto [error, size] = co_await http::async_read_header(stream_, received_, parser, Await);
    if (!error) {
        reading.refusal = RefuseHead(parser.get());
        if (!reading.refusal && surroundings_.budget.Spent())
            reading.refusal = ErrorReply(503, "The server is busy: ask again in a while");
        if (reading.refusal) co_return reading;
        // The body counts as it arrives, so that a client that only announces a large one holds nothing.
        reading.body = surroundings_.budget.Reserve(0);
        while (!error && !parser.is_done()) {
            std::tie(error, size) = co_await http::async_read_some(stream_, received_, parser, Await);
            reading.body.Resize(parser.get().body().size());
        }
    }
    Disarm();
    if (error && expired_)
        reading.refusal = ErrorReply(408, "The request took too long");
    else if (error)
        reading.refusal = RefuseUnparsed(error, parser.get());
    if (error && !reading.refusal) co_return std::nullopt;
    if (!error) reading.request = parser.release();
    co_return reading;
}

asio::awaitable<Reply> Connection::Answer(HttpRequest request) {
    const Service& service = surroundings_.service;
    if (!TakesLong(service, request)) co_return Server::Answer(service, request);
    co_return co_await asio::co_spawn(
        surroundings_.workers, [&]() -> asio::awaitable<Reply> { co_return Server::Answer(service, request); },
        asio::use_awaitable);
}

asio::awaitable<bool> Connection::Send(const Reply& reply, bool close) {
    auto message = Message(reply, close);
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
    co_await stream_.async_shutdown(Await);
}

}  // namespace Zentara::Server
