#include "server/https/connection.h"

#include <fmt/core.h>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/status.hpp>

#include <algorithm>
#include <array>
#include <tuple>

#include "server/https/head_scanner.h"
#include "server/https/routing.h"

namespace Zentara::Server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

constexpr auto Await = asio::as_tuple(asio::use_awaitable);
// One TLS record; the first read of a request, which is often all of it.
constexpr std::size_t ReadSize = 16 * 1024;
constexpr std::size_t FirstRead = 1024;
// A reply up to this size goes out in one record with its head.
constexpr std::size_t OneRecord = 16 * 1024;
// How often a large form that found no room in the budget looks again.
constexpr auto RoomPause = std::chrono::milliseconds(10);
// How long a closing connection waits for the client to close too.
constexpr auto ClosingGrace = std::chrono::seconds(1);

std::string HeadOf(const Reply& reply, bool close) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json; charset=utf-8\r\nConnection: {}\r\nContent-Length: "
        "{}\r\n\r\n",
        reply.status, std::string_view(http::obsolete_reason(static_cast<http::status>(reply.status))),
        close ? "close" : "keep-alive", reply.body.size());
}

Reply TookTooLong() {
    return ErrorReply(408, "The request took too long");
}

Reply Busy() {
    return ErrorReply(503, "The server is busy: ask again in a while");
}

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, Loop& loop, const Surroundings& surroundings)
    : stream_(std::move(socket)), loop_(loop), surroundings_(surroundings) {
    ++surroundings_.open;
}

Connection::~Connection() {
    --surroundings_.open;
    ++surroundings_.activity;
}

asio::awaitable<void> Connection::Serve(std::shared_ptr<Connection> connection) {
    // The loop looks after the connection's deadlines for as long as it runs.
    struct Listing {
        Loop& loop;
        Loop::Place place;
        ~Listing() { loop.Remove(place); }
    } listing{connection->loop_, connection->loop_.Add(*connection)};
    co_await connection->Run();
}

void Connection::Arm(std::chrono::milliseconds span) {
    expired_ = false;
    deadline_ = Clock::now() + span;
}

void Connection::Expire() {
    expired_ = true;
    auto& socket = stream_.Socket();
    error_code error;
    socket.cancel(error);
    socket.shutdown(asio::socket_base::shutdown_receive, error);
}

void Connection::Evict() {
    asio::post(stream_.Socket().get_executor(), [self = shared_from_this()] {
        if (self->idle_) self->Expire();
    });
}

asio::awaitable<void> Connection::Run() {
    const ConnectionLimits& limits = surroundings_.limits;
    Arm(limits.readDeadline);
    if (!co_await AwaitClient() || co_await stream_.Handshake(surroundings_.tls)) co_return;
    for (int requests = 1;; ++requests) {
        if (received_.size() == 0) {
            // A connection that waits for its next request holds no buffer, nor the frame of one.
            received_.shrink_to_fit();
            Arm(limits.idleDeadline);
            if (!co_await AwaitClient()) co_return;
        }
        if (!co_await Handle(requests >= limits.requestsPerConnection)) co_return;
    }
}

asio::awaitable<bool> Connection::Handle(bool last) {
    auto reading = co_await Read();
    if (!reading) co_return false;
    Reply reply;
    bool close = true;
    if (reading->refusal) {
        reply = std::move(*reading->refusal);
    } else {
        HttpRequest request = TakeRequest(std::move(reading->request));
        close = !request.keepAlive || last;
        reply = co_await Answer(std::move(request));
        // The reply takes the place of the form, which is gone, until it is sent.
        if (!reading->held.Resize(reply.body.size())) reply = Busy();
    }
    ++surroundings_.activity;
    if (!co_await Send(reply, close)) co_return false;
    if (close) co_await Close();
    co_return !close;
}

asio::awaitable<bool> Connection::AwaitClient() {
    idle_ = surroundings_.idle.Enter(weak_from_this());
    const error_code error = co_await stream_.WaitForData();
    surroundings_.idle.Leave(*idle_);
    idle_.reset();
    ++surroundings_.activity;
    co_return !error;
}

asio::awaitable<error_code> Connection::Receive(std::size_t most) {
    const auto space = received_.prepare(most);
    const auto [error, size] = co_await stream_.ReadSome(static_cast<char*>(space.data()), space.size());
    received_.commit(size);
    ++surroundings_.activity;
    co_return error;
}

std::string_view Connection::Received() const {
    return {static_cast<const char*>(received_.data().data()), received_.size()};
}

asio::awaitable<std::optional<Connection::Reading>> Connection::Read() {
    Arm(surroundings_.limits.readDeadline);
    HeadScanner scanner;
    Parser parser;
    parser.header_limit(LargestHead);
    parser.body_limit(LargestBody);
    Reading reading{.held = surroundings_.budget.Open()};
    for (;;) {
        bool needMore = true;
        if (!scanner.Length()) {
            reading.refusal = scanner.Scan(Received());
            // A head is small, so it is counted as it comes but never turned away for the budget.
            reading.held.Resize(std::min(received_.size(), LargestHead));
            needMore = !scanner.Length();
        } else {
            needMore = Parse(parser, reading);
            // The head is held twice, as it came and as the parser keeps it, and the body counts as it arrives, so
            // that a client that only announces a large one holds nothing.
            const std::size_t holds = 2 * *scanner.Length() + parser.get().body().size();
            if (!reading.refusal && parser.is_header_done() && !reading.held.Resize(holds) &&
                !co_await AwaitRoom(reading.held, holds))
                reading.refusal = TookTooLong();
        }
        if (reading.refusal || parser.is_done()) break;
        if (!needMore) continue;
        if (co_await Receive(received_.size() == 0 && !scanner.Length() ? FirstRead : ReadSize)) {
            if (!expired_) co_return std::nullopt;
            reading.refusal = TookTooLong();
            break;
        }
    }
    Disarm();
    if (!reading.refusal) reading.request = parser.release();
    co_return reading;
}

bool Connection::Parse(Parser& parser, Reading& reading) {
    const bool hadHead = parser.is_header_done();
    error_code error;
    const std::size_t used = received_.size() == 0 ? 0 : parser.put(received_.data(), error);
    received_.consume(used);
    if (error && error != http::error::need_more)
        reading.refusal = RefuseUnparsed(error, parser.get());
    else if (!hadHead && parser.is_header_done())
        reading.refusal = RefuseHead(parser.get());
    return used == 0 || error == http::error::need_more;
}

asio::awaitable<bool> Connection::AwaitRoom(MemoryBudget::Share& share, std::size_t bytes) {
    // Nothing more is read meanwhile, so the client's form waits in the network, which holds the server's memory
    // and processor no longer; a client that is refused would only send it again.
    asio::steady_timer pause(stream_.Socket().get_executor());
    while (!expired_) {
        pause.expires_after(RoomPause);
        co_await pause.async_wait(Await);
        if (share.Resize(bytes)) co_return true;
    }
    co_return false;
}

asio::awaitable<Reply> Connection::Answer(HttpRequest request) {
    const Service& service = surroundings_.service;
    const Answerer answerer = AnswererOf(service, request);
    // A search would hold up this thread's other connections; with none, answering it here saves two hand-overs. Long
    // forms always go to their few threads, which alone then keep the memory that answering them takes.
    if (answerer == Answerer::Reader || (answerer == Answerer::Worker && loop_.Connections() == 1))
        co_return Server::Answer(service, request);
    co_return co_await asio::co_spawn(
        answerer == Answerer::Worker ? surroundings_.workers : surroundings_.longForms,
        [&]() -> asio::awaitable<Reply> { co_return Server::Answer(service, request); }, asio::use_awaitable);
}

asio::awaitable<bool> Connection::Send(const Reply& reply, bool close) {
    std::string head = HeadOf(reply, close);
    const bool together = reply.body.size() <= OneRecord;
    if (together) head += reply.body;
    for (std::string_view part : {std::string_view(head), together ? std::string_view() : reply.body}) {
        while (!part.empty()) {
            // Each record that the client takes of the reply gives it the whole stall again.
            Arm(surroundings_.limits.writeStall);
            const auto [error, written] = co_await stream_.WriteSome(part);
            if (error) co_return false;
            part.remove_prefix(written);
        }
    }
    Disarm();
    co_return true;
}

asio::awaitable<void> Connection::Close() {
    Arm(std::chrono::duration_cast<std::chrono::milliseconds>(ClosingGrace));
    co_await stream_.Shutdown();
    auto& socket = stream_.Socket();
    error_code error;
    socket.shutdown(asio::socket_base::shutdown_send, error);
    // A refused request may still be arriving. Closing with it unread would reset the connection, and the client
    // might lose the reply before it reads it; so what comes is let go of until the client closes too.
    for (std::array<char, 4096> ignored; !error;)
        std::tie(error, std::ignore) = co_await socket.async_read_some(asio::buffer(ignored), Await);
}

}  // namespace Zentara::Server
