/*
 * Exercises the one path that server requests share: send, log the body, resubmit if need be, hand
 * the body to a reader, then log the result and call back with true or false. The scripted server
 * plays the good and bad answers, hang-ups and slow replies, and the tests compare the whole log
 * with the outcomes. The pinned key, the deadline and the number of resubmissions come from
 * Config(), which a test changes before it asks.
 */
#include "engine/base/strings.h"
#include "engine/json/json.h"
#include "support/request_test.h"

namespace Zentara {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Answer = FakeServer::Answer;

constexpr char Succeeded[] = "Request finished successfully!";
constexpr char Resubmitted[] = "Error 401: Unauthorized. Resubmitted request!";
constexpr char WentWrong[] = "Something went wrong, and returned error: ";

struct RequestRunnerTest : RequestTest {
    RequestRunnerTest() : RequestTest({{"Next", [](Object&) {}}}) {}

    // A missing member is fine, so "{}" succeeds, but taking a member of a plain number throws.
    // That gives the tests a body that parses and still cannot be read.
    static void Read(const std::string& body) { Json::Parse(body)["member"]; }
    Task Ask() { return RunRequest(ServerRequest(ServerUri("/ask"), ReplyCap::Statistics), Read, Note()); }
};

TEST_F(RequestRunnerTest, LogsAndReportsEveryKindOfAnswer) {
    // This text is exactly as long as allowed and is accepted. The one below has an escaped é on
    // top, which takes it past the limit.
    const std::string longName = R"({"name":")" + std::string(LongestReplyText, 'x') + R"("})";
    const std::string longText = R"({"name":")" + std::string(LongestReplyText, 'x') + R"(\u00e9"})";
    struct Case {
        std::vector<Answer> answers;
        std::vector<testing::Matcher<std::string>> lines;
        bool outcome;
    };
    // A 404 ends the request at once, while a hang-up and a 401 lead to another attempt, both with
    // the same log line. With two resubmissions allowed, the third attempt is the last: a hang-up,
    // a 401 and a 200 succeed, but a 401 three times over fails. A long body is logged as its
    // first 1000 bytes.
    const Case cases[] = {
        {{{200, "{}"}}, {"{}", Succeeded}, true},
        {{{404}}, {"", "Request failed (status:404)"}, false},
        {{{Answer::HangUp}, {401, "no"}, {200, "{}"}}, {"", Resubmitted, "no", Resubmitted, "{}", Succeeded}, true},
        {{{401}}, {"", Resubmitted, "", Resubmitted, "", "Request failed (status:401)"}, false},
        {{{200, "<html>"}}, {"<html>", StartsWith("The reply cannot be used: ")}, false},
        {{{200, "5"}}, {"5", "Cannot parse JSON\nCannot take \"member\" of a value that is no object"}, false},
        {{{200, longText}},
         {longText.substr(0, 1000) + "… (" + std::to_string(longText.size()) + " bytes in all)",
          "The reply cannot be used: It holds a text longer than any real one"},
         false},
        {{{200, longName}}, {StartsWith(longName.substr(0, 1000) + "…"), Succeeded}, true},
        // Of a server that means to work the terminal that shows the log.
        {{{200, "\x1b[31m\x07"}}, {"\\x1b[31m\\x07", StartsWith("The reply cannot be used: ")}, false},
    };
    for (const Case& c : cases) {
        // A server of its own, because a hang-up on a reused connection is retried by the client itself.
        FakeServer fresh;
        Config() = {.ServerAddress = fresh.Address(), .PUB_KEY = fresh.PublicKey(), .MaxResubmissions = 2};
        fresh.Script(c.answers);
        Finish(Ask());
        EXPECT_THAT(log, testing::ElementsAreArray(c.lines));
        EXPECT_THAT(outcomes, ElementsAre(c.outcome));
        // A server that answered is not taken for one that is gone.
        if (!c.outcome) {
            EXPECT_TRUE(LastFailureWasAnswered());
        }
    }
}

TEST_F(RequestRunnerTest, ARequestMayTakeAMissingStatusAsAFailure) {
    server.Script({{Answer::HangUp}});
    Request request = ServerRequest(SectorUri(1, -2, 3), ReplyCap::Sector);
    request.resubmitsWithoutStatus = false;
    Finish(RunRequest(request, Read, Note()));
    EXPECT_THAT(log, ElementsAre("", "Request failed (status:0)"));
    EXPECT_EQ(LastRequest().target, "/SystemsInSector2/1/-2/3/");
}

TEST_F(RequestRunnerTest, SendsNothingToAServerWithoutThePinnedKey) {
    server.Script({{200, "{}"}});
    // The key is compared without regard to case, so the lower-case form still fits.
    Config().PUB_KEY = ToLower(server.PublicKey());
    Finish(Ask());
    EXPECT_THAT(outcomes, ElementsAre(true));

    std::string oneDigitOff = server.PublicKey();
    // Swapping in '1' for '0', and '0' for anything else, makes sure the digit really changes.
    oneDigitOff[100] = oneDigitOff[100] == '0' ? '1' : '0';
    for (const std::string& key : {oneDigitOff, std::string()}) {
        Config().PUB_KEY = key;
        Finish(Ask());
        EXPECT_THAT(log, ElementsAre(StartsWith(WentWrong)));
        EXPECT_THAT(outcomes, ElementsAre(false));
    }
    // The single request is the one sent with the right key. A wrong key and an empty one both end
    // before anything reaches the server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(RequestRunnerTest, FailsWithoutAnAddressOrAServer) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing listens.
    const std::string closed = FakeServer().Address();
    for (const std::string& address : {std::string(), closed}) {
        Config().ServerAddress = address;
        Finish(Ask());
        EXPECT_THAT(log, ElementsAre(StartsWith(WentWrong)));
        EXPECT_THAT(outcomes, ElementsAre(false));
        EXPECT_FALSE(LastFailureWasAnswered());
    }
}

TEST_F(RequestRunnerTest, AReplyThatNeverEndsFailsByTheSetDeadlineLikeALostConnection) {
    // The body would read as an empty object if it ended, as spaces may follow JSON. What fails it
    // is the deadline alone.
    server.Script({{.body = "{}" + std::string(100, ' '), .trickle = true}});
    Config().requestDeadline = std::chrono::seconds(1);
    Finish(Ask());
    EXPECT_THAT(log, ElementsAre(std::string(WentWrong) + "No whole reply within 1 s"));
    EXPECT_THAT(outcomes, ElementsAre(false));
}

// Each 401 takes most of the deadline, so that only a request whose resubmissions had deadlines of their own would
// reach the 200.
TEST_F(RequestRunnerTest, ResubmissionsShareTheRequestsDeadline) {
    server.Script({{401, "...", false, true}, {401, "...", false, true}, {200, "{}"}});
    Config().requestDeadline = std::chrono::seconds(2);
    Finish(Ask());
    EXPECT_THAT(log, ElementsAre("...", Resubmitted, std::string(WentWrong) + "No whole reply by the time it was due"));
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(RequestRunnerTest, ACallbackThatThrowsOnTrueIsCalledAgainWithFalse) {
    server.Script({{200, "{}"}});
    Finish(RunRequest(ServerRequest(ServerUri("/ask"), ReplyCap::Statistics), Read, [this](bool succeeded) {
        outcomes.push_back(succeeded);
        if (succeeded) throw EmptyRefError();
    }));
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_THAT(log.back(), StartsWith("Cannot parse JSON\n"));
    // Takes the caught exception out and leaves the record empty. The count of 1 is the throw on
    // true; the second call, with false, threw nothing.
    EXPECT_EQ(std::exchange(Caught(), {}).count, 1);
}

TEST_F(RequestRunnerTest, ASceneChangeEndsARequestWithoutACallback) {
    server.Script({{200, R"([{"SystemName":"Late"}])"}});
    // Two requests are caught at different points by the scene change. This one has finished its
    // HTTP call, but no Step has run since to let its task go on, and the one below has only just
    // been started. Neither may call back or store its record afterwards.
    RunTask(world.Root(), DataRequests::GETObjectInfo(ObjectInfoUri("Late"), Note()));
    WaitForHttpCalls(std::chrono::seconds(10));
    RunTask(world.Root(), Ask());
    world.LoadScene("Next");
    Step(2);
    WaitForHttpCalls(std::chrono::seconds(10));
    Step(2);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(Saves().KeyExists("ObjectInfo"));
}

}  // namespace
}  // namespace Zentara
