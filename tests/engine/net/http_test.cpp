/*
 * Sends calls to a scripted fake server to check connection reuse, certificate handling and the
 * limits on size, stalling and total time. Fetch drives a call to its end, and the tests then look
 * at the reply, because a failed call reports its error as text in connectionError. One call is
 * driven by hand on a replaced clock instead. The escaping of forms and URLs is checked last,
 * without a server.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "support/server/fake_server.h"

namespace Engine {
namespace {

struct TrustEveryone : CertificateHandler {
    bool ValidateCertificate(std::string_view) const override { return true; }
    std::string Policy() const override { return "everyone"; }
};

// Blocks until the call is done. IsDone is asked again after each wait, so it does not matter what
// ended the wait.
HttpReply Fetch(HttpRequest request) {
    HttpCall call(std::move(request));
    while (!call.IsDone()) WaitForHttpCalls(std::chrono::seconds(1));
    return call.Reply();
}

TEST(Http, ReusesAConnectionOnlyUnderTheSameTrust) {
    FakeServer server;
    server.Script({{200, "hello"}});
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Fetch({.url = server.Address(), .certificateHandler = std::make_shared<TrustEveryone>()}).body,
                  "hello");
    // A call without the handler must not ride on the connection that the handler's trust opened.
    // It fails on the certificate, and the server still counts only two requests.
    EXPECT_THAT(Fetch({.url = server.Address()}).connectionError, testing::HasSubstr("certificate"));
    ASSERT_EQ(server.Requests().size(), 2u);
    // An equal client port means the same connection, although each fetch brought its own handler
    // object.
    EXPECT_EQ(server.Requests()[0].clientPort, server.Requests()[1].clientPort);
}

TEST(Http, AHandlerCannotBePassedByWithPlainHttp) {
    const FakeServer server(FakeServer::Protocol::Http);
    // Plain HTTP presents no certificate to check, so the call has to fail before its request is
    // sent.
    EXPECT_NE(Fetch({.url = server.Address(), .certificateHandler = std::make_shared<TrustEveryone>()}).connectionError,
              "");
    EXPECT_TRUE(server.Requests().empty());
}

TEST(Http, GivesUpOnAnOversizedOrStalledReply) {
    FakeServer server(FakeServer::Protocol::Http);
    // The first body is one byte over the limit of 1000; the second answer is for the fetch that
    // waits out its stall limit.
    server.Script({{200, std::string(1001, 'x')}, {FakeServer::Answer::Stall}});
    EXPECT_EQ(Fetch({.url = server.Address(), .maxReplyBytes = 1000}).connectionError, "The reply is too large");
    EXPECT_THAT(Fetch({.url = server.Address(), .stallTimeout = std::chrono::seconds(1)}).connectionError,
                testing::HasSubstr("slow"));
}

// Fast enough for any stall limit, and endless for a user.
TEST(Http, AReplyThatNeverEndsFailsByItsDeadline) {
    FakeServer server(FakeServer::Protocol::Http);
    server.Script({{.body = std::string(1000, 'x'), .trickle = true}});
    EXPECT_EQ(Fetch({.url = server.Address(), .deadline = std::chrono::seconds(1)}).connectionError,
              "No whole reply within 1 s");

    // On a lent clock the default deadline passes as that clock says, however little real time went by.
    auto lentTime = std::chrono::steady_clock::now();
    RequestClock() = [&lentTime] { return lentTime; };
    HttpCall call({.url = server.Address()});
    EXPECT_FALSE(call.IsDone());
    // Landing exactly on the deadline is enough to end the call.
    lentTime += HttpRequest::DefaultDeadline;
    EXPECT_TRUE(call.IsDone());
    EXPECT_EQ(call.Reply().connectionError, "No whole reply within 30 s");
    // The lent clock refers to a local variable, so the real one must be back before the test
    // returns.
    RequestClock() = std::chrono::steady_clock::now;
}

TEST(Url, EscapesForEachPlaceInARequest) {
    Form form;
    form.Add("a b", "\x1f !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~é");
    form.AddList("l", {"", "Z9"});
    EXPECT_EQ(form.Body(),
              "a%20b=%1f%20%21%22%23%24%25%26%27()*%2b%2c-.%2f%3a%3b%3c%3d%3e%3f%40%5b%5c%5d%5e_%60%7b%7c%7d~%c3%a9"
              "&l%5b0%5d=&l%5b1%5d=Z9");
    EXPECT_EQ(EscapePathSegment("BD+20 a/b?c#d%"), "BD+20%20a%2fb%3fc%23d%25");
    // A bare ".." would be read as a step up to the parent path, so its dots are escaped although
    // a dot is otherwise left alone.
    EXPECT_EQ(EscapePathSegment(".."), "%2e%2e");
    // Here a space becomes a plus, so a real plus must become %2b, and the percent sign of "%20"
    // becomes %25. Unescaping leaves malformed or cut-off escapes as they stand.
    EXPECT_EQ(EscapeQueryValue("a b|c+%20"), "a+b%7cc%2b%2520");
    EXPECT_EQ(UnescapeQueryValue("a+b%7C%zz%2"), "a b|%zz%2");
}

}  // namespace
}  // namespace Engine
