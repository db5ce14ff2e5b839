#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/json/json.h"
#include "server/https/head_scanner.h"
#include "server/local_server.h"
#include "server/raw_client.h"

namespace Zentara {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr std::string_view Vega = "GET /ObjectInfo2/Vega HTTP/1.1\r\nHost: zentara\r\n\r\n";

// Empty for a reply that gives none.
std::string Reason(std::string_view reply) {
    const auto body = Engine::Json::Parse(std::string(BodyOf(reply)));
    return body.IsObject() ? body["error"].AsText() : "";
}

// The connection limits, made short so that the tests see each one at work.
class ConnectionLimitsTest : public testing::Test {
protected:
    LocalServer server{LocalServer::BuildStateDirectory(),
                       {},
                       {"--read-deadline", "0.5", "--idle-deadline", "0.5", "--requests-per-connection", "3"}};
};

TEST_F(ConnectionLimitsTest, ARequestMustArriveWholeWithinTheReadDeadline) {
    RawClient client(server.Address());
    // Each line comes long before any per-line limit, but the whole takes longer than the deadline.
    std::string reply;
    for (const char* line : {"GET /ObjectInfo2/Vega HTTP/1.1\r\n", "Host: zentara\r\n", "Accept: */*\r\n",
                             "User-Agent: slow\r\n", "X-More: yes\r\n"}) {
        client.Send(line);
        reply = client.Reply(200ms);
        if (!reply.empty()) break;
    }
    if (reply.empty()) reply = client.Reply(3s);
    EXPECT_EQ(StatusOf(reply), 408) << reply;
    EXPECT_THAT(reply, HasSubstr("Connection: close"));
    EXPECT_TRUE(client.Closes(2s));
}

TEST_F(ConnectionLimitsTest, AnIdleConnectionIsClosedAfterTheIdleDeadline) {
    RawClient client(server.Address());
    client.Send(Vega);
    EXPECT_EQ(StatusOf(client.Reply(5s)), 200);
    EXPECT_TRUE(client.Closes(3s));
}

TEST_F(ConnectionLimitsTest, AConnectionIsClosedAfterItsLastAllowedRequest) {
    RawClient client(server.Address());
    for (int request = 1; request <= 3; ++request) {
        client.Send(Vega);
        const std::string reply = client.Reply(5s);
        EXPECT_EQ(StatusOf(reply), 200) << request;
        EXPECT_THAT(reply, HasSubstr(request < 3 ? "Connection: keep-alive" : "Connection: close"));
    }
    EXPECT_TRUE(client.Closes(3s));
}

TEST(ConnectionLoad, SlowClientsDoNotKeepOthersWaiting) {
    constexpr int Slow = 100;
    const LocalServer server;
    // More than there ever were threads, each in the middle of its request's head. They connect side by side, as a
    // server that gives each connection a thread of its own would make the later ones wait for a free one.
    std::vector<std::unique_ptr<RawClient>> slow(Slow);
    std::atomic<int> connected = 0;
    std::vector<std::jthread> connecting;
    for (auto& client : slow)
        connecting.emplace_back([&] {
            try {
                client = std::make_unique<RawClient>(server.Address());
                client->Send("GET /ObjectInfo2/Vega HTTP/1.1\r\nHost: zent");
                ++connected;
            } catch (const std::runtime_error&) {
                // Found below, as a client that was never served.
            }
        });
    for (int waited = 0; connected < Slow && waited < 200; ++waited) std::this_thread::sleep_for(10ms);

    RawClient fresh(server.Address());
    fresh.Send(Vega);
    EXPECT_EQ(StatusOf(fresh.Reply(3s)), 200);
    for (auto& thread : connecting) thread.join();
    for (auto& client : slow) {
        ASSERT_TRUE(client);
        client->Send("ara\r\n\r\n");
        EXPECT_EQ(StatusOf(client->Reply(5s)), 200);
    }
}

std::string Form(const std::string& path, std::size_t length, std::size_t sent) {
    return fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", path, length, std::string(sent, 'a'));
}

std::string Form(const std::string& path, const std::string& form) {
    return fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", path, form.size(), form);
}

int StatusOfOne(const LocalServer& server, const std::string& request) {
    RawClient client(server.Address());
    client.Send(request);
    return StatusOf(client.Reply(3s));
}

// With the budget held by a large form on its way, a large reply finds no room and another large form waits for it,
// while requests that hold little are answered as ever; once the first form goes, both large ones are answered.
TEST(MemoryBudget, LargeFormsWaitLargeRepliesGiveWayAndSmallRequestsAreAlwaysAnswered) {
    const LocalServer server{LocalServer::BuildStateDirectory(), {}, {"--memory-budget", "1", "--read-deadline", "5"}};
    const std::string structures = Form("/GalacticStructures", "language=en");
    auto holder = std::make_unique<RawClient>(server.Address());
    holder->Send(Form("/SearchObjects3", 1 << 20, 600'000));
    int refused = 200;
    for (int tries = 0; tries < 100 && refused != 503; ++tries) refused = StatusOfOne(server, structures);
    EXPECT_EQ(refused, 503);
    // The rest of the first form comes meanwhile; were it to wait for room too, it would hold its share until its
    // deadline after its client went.
    std::this_thread::sleep_for(300ms);

    RawClient waiting(server.Address());
    // The network holds what the server takes no more of for now.
    waiting.Send(Form("/SearchObjects3", 200'000, 200'000));
    EXPECT_EQ(waiting.Reply(500ms), "");
    EXPECT_EQ(StatusOfOne(server, std::string(Vega)), 200);
    EXPECT_EQ(StatusOfOne(server, Form("/SearchObjects3", "skip=0&limit=5&name=Sirius")), 200);

    holder.reset();
    // Read whole, it is a form of no field that the search knows.
    const std::string reply = waiting.Reply(3s);
    EXPECT_EQ(StatusOf(reply), 400) << reply;
    int answered = 503;
    for (int tries = 0; tries < 100 && answered == 503; ++tries) answered = StatusOfOne(server, structures);
    EXPECT_EQ(answered, 200);
}

// At its cap the server closes the connection that has waited longest for its client, whether kept alive after a
// request or never started, so that a new client is served.
TEST(ConnectionCap, ANewClientIsServedInPlaceOfTheLongestWaiting) {
    constexpr int Cap = 4;
    const LocalServer server{LocalServer::BuildStateDirectory(), {}, {"--connections", std::to_string(Cap)}};
    std::vector<std::unique_ptr<RawClient>> kept;
    for (int i = 0; i < Cap; ++i) {
        kept.push_back(std::make_unique<RawClient>(server.Address()));
        kept.back()->Send(Vega);
        ASSERT_EQ(StatusOf(kept.back()->Reply(3s)), 200);
    }
    RawClient fresh(server.Address());
    fresh.Send(Vega);
    EXPECT_EQ(StatusOf(fresh.Reply(3s)), 200);
    EXPECT_TRUE(kept.front()->Closes(3s));
    kept.back()->Send(Vega);
    EXPECT_EQ(StatusOf(kept.back()->Reply(3s)), 200);

    std::vector<std::unique_ptr<SilentClient>> silent;
    for (int i = 0; i < Cap; ++i) silent.push_back(std::make_unique<SilentClient>(server.Address()));
    std::this_thread::sleep_for(200ms);
    for (int i = 0; i < Cap; ++i) EXPECT_EQ(StatusOfOne(server, std::string(Vega)), 200) << i;
}

using Server::LargestHead;
using Server::MostFields;

// A request for Vega whose head holds `fields` headers of `valueSize` bytes.
std::string HeadWith(int fields, std::size_t valueSize) {
    std::string head = "GET /ObjectInfo2/Vega HTTP/1.1\r\n";
    for (int i = 0; i < fields; ++i) head += "a:" + std::string(valueSize, 'b') + "\r\n";
    return head + "\r\n";
}

// A request for Vega whose head is `size` bytes long, blank line included.
std::string HeadOf(std::size_t size) {
    const std::string start = "GET /ObjectInfo2/Vega HTTP/1.1\r\nX-Padding: ";
    return start + std::string(size - start.size() - 4, 'p') + "\r\n\r\n";
}

TEST(MalformedRequests, AHeadAtTheLimitsIsRead) {
    const LocalServer server;
    for (const std::string& request : {HeadOf(LargestHead), HeadWith(MostFields, 1)})
        EXPECT_EQ(StatusOfOne(server, request), 200) << request.size();
}

// Requests that the server turns down at once, each with a reason that names what is wrong in full.
TEST(MalformedRequests, AreRefusedAtOnceWithTheirReason) {
    struct Case {
        std::string request;
        int status;
        std::string reason;
    };
    const std::string search = "POST /SearchObjects3 HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const Case cases[] = {
        {"GET /ObjectInfo2/Vega%00Junk HTTP/1.1\r\n\r\n", 404,
         std::string("There is no object named \"Vega\0Junk\"", 36)},
        {search + "Content-Length: -5\r\n\r\n", 400, "Content-Length is not a number of bytes"},
        {search + "Content-Length: 5, 5\r\n\r\n", 400, "Content-Length is not a number of bytes"},
        {search + "Content-Length: 4\r\nContent-Length: 5\r\n\r\n", 400, "Content-Length is given twice"},
        {search + "Content-Length: 99999999999\r\n\r\n", 413, "The form is too large"},
        {search + "Transfer-Encoding: gzip\r\n\r\n", 501, "Only the chunked transfer coding is understood"},
        {search + "Transfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n", 400,
         "A request has both a length and a transfer coding"},
        {search + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", 400,
         "A chunk's size is not a hexadecimal number, or the chunk is longer"},
        {search + "Transfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", 400,
         "A chunk's size is not a hexadecimal number, or the chunk is longer"},
        {search + "Content-Length: 26\r\n\r\nskip=0&limit=5&name=%C3%28", 400, "The field \"name\" is not UTF-8 text"},
        {"GET /ObjectInfo2/Vega HTTP/2.0\r\n\r\n", 505, "Only HTTP/1.0 and HTTP/1.1 are spoken"},
        {"GET ObjectInfo2 HTTP/1.1\r\n\r\n", 400, "The request line is not a method, a path and a version"},
        {"GET /ObjectInfo2/Vega HTTP/1.1\r\nNo colon\r\n\r\n", 400, "A header has no name and colon"},
        // Past the limit in a line that has not ended.
        {"GET /ObjectInfo2/Vega HTTP/1.1\r\nX-Padding: " + std::string(8'000, 'p') + "\r\n" + std::string(62'000, 'q'),
         431, "The request's head is too large"},
        // Past it by a byte, in a header that has ended.
        {HeadOf(LargestHead + 1), 431, "The request's head is too large"},
        {HeadWith(MostFields + 1, 1), 431, "The request's head has more than 100 headers"},
        {"GET /ObjectInfo2/Vega HTTP/1.1\nHost: zentara\n\n", 400, "A line of the head does not end in CR LF"},
        {"GET /ObjectInfo2/Vega HTTP/1.1\rHost: zentara\r\r", 400, "A line of the head does not end in CR LF"},
        {search + "Content-Length:\r\n 26\r\n\r\nskip=0&limit=5&name=Sirius", 400,
         "A header's value is folded onto another line"},
    };
    const LocalServer server;
    for (const auto& bad : cases) {
        RawClient client(server.Address());
        client.Send(bad.request);
        const std::string reply = client.Reply(3s);
        EXPECT_EQ(StatusOf(reply), bad.status) << bad.request;
        EXPECT_EQ(Reason(reply), bad.reason) << bad.request;
    }
}

TEST(MalformedRequests, AChunkedFormIsReadLikeAnyOther) {
    const LocalServer server;
    RawClient client(server.Address());
    client.Send(
        "POST /SearchObjects3 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
        "7\r\nskip=0&\r\n13;note\r\nlimit=1&name=Sirius\r\n0\r\nX-Trailer: 1\r\n\r\n");
    const std::string reply = client.Reply(5s);
    EXPECT_EQ(StatusOf(reply), 200) << reply;
    EXPECT_THAT(reply, HasSubstr("\"SystemName\":\"Sirius\""));
}

}  // namespace
}  // namespace Zentara
