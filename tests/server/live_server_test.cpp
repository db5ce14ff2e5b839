/*
 * Runs the app's request tasks against a LocalServer and checks what they leave in the saves. A
 * test hands a task to Finish, which steps the world until the task is over and returns the result
 * that Note's callback stored. The address and pin in Config() are shared by the whole process, so
 * the fixture sets them for each test and clears them afterwards.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "core/net/data_requests.h"
#include "core/records/records.h"
#include "core/settings/configuration.h"
#include "server/local_server.h"
#include "support/store_test.h"
#include "support/world_test.h"

namespace Zentara {
namespace {

namespace fs = std::filesystem;

// The app's own requests against the real server.
class LiveServer : public WorldTest, protected FreshSaves {
protected:
    // The server is a member with an initialiser, so it is already up when this body asks for its
    // address and pin.
    LiveServer() { Config() = {.ServerAddress = server->Address(), .PUB_KEY = server->Pin()}; }
    ~LiveServer() override { Config() = {}; }

    // The callback writes to the fixture, so it must not be called after the fixture is gone.
    Completion Note() {
        return [this](bool result) { succeeded = result; };
    }

    // The flag is cleared first, so a task that ends without calling back counts as failed rather
    // than keeping the last task's success.
    bool Finish(Task task) {
        succeeded = false;
        for (const TaskHandle run = RunTask(world.Root(), std::move(task)); run.IsRunning(); Step())
            WaitForHttpCalls(std::chrono::seconds(1));
        return succeeded;
    }

    bool Fetch(std::string_view name) { return Finish(DataRequests::GETObjectInfo(ObjectInfoUri(name), Note())); }

    std::shared_ptr<ObjectInfo> Record(std::string_view name) {
        EXPECT_TRUE(Fetch(name)) << name;
        return Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfo");
    }

    // Optional so that a test can stop the server while the fixture lives on.
    std::optional<LocalServer> server{std::in_place};
    bool succeeded = false;
};

TEST_F(LiveServer, AnswersWithTheRealSky) {
    const auto sirius = Record("Sirius");
    EXPECT_NEAR(sirius->DISTANCE_PC, 2.64, 0.01);
    EXPECT_EQ(sirius->COMPONENT.at(0)->BASE1, "A");
    EXPECT_EQ(sirius->COMPONENT.at(1)->TYPE, "White Dwarf");
    EXPECT_EQ(Record("TRAPPIST-1")->COMPONENT.at(0)->CHILDREN.size(), 7u);
    EXPECT_EQ(Record("The Solar System")->SYSTEMSUMMARY.ValueOr("Planet"), 8);
    // Asking for a member star gives the system that holds it.
    EXPECT_EQ(Record("Proxima Centauri")->NAME, "Alpha Centauri");
    for (const char* awkward : {"PSR B1257+12", "Xi Boötis", "Barnard's Star"})
        EXPECT_EQ(Record(awkward)->NAME, awkward);
    EXPECT_FALSE(Fetch("Nowhere"));

    ASSERT_TRUE(Finish(DataRequests::POSTSearchObjects(ServerUri(Endpoint::Search), 0, 200,
                                                       {.systemSummary = {"BlackHole"}}, Note())));
    std::vector<std::string> names;
    for (const auto& hit : Saves().Load<RecordList<SearchResults>>("SearchResults")) names.push_back(hit->SYSTEMNAME);
    EXPECT_THAT(names, testing::Contains("Cygnus X-1"));
}

TEST_F(LiveServer, TakesAnEmptyFormAndALongOne) {
    ASSERT_TRUE(
        Finish(DataRequests::POSTDBstatsV2(ServerUri(Endpoint::Statistics), "en", {0, "VantorNom"}, Absent, Note())));
    EXPECT_GT(Saves().Load<int>("ObjectsCount"), 100'000);
    EXPECT_TRUE(Saves().KeyExists("Nomenclators"));

    // Each text adds 11 bytes, so 2,000 make a form of 22,000 bytes, which is answered, and
    // 100,000 make one of 1.1 million, which fails. The fetch at the end shows that the server
    // still answers after that.
    const auto translate = [&](int texts) {
        std::string query;
        for (int i = 0; i < texts; ++i) query += "&q=Pleiades";
        return Finish(DataRequests::POSTTranslations(ServerUri(Endpoint::Translation), "de", query, Absent, Note()));
    };
    ASSERT_TRUE(translate(2000));
    EXPECT_EQ(Saves().Load<RecordList<SaveTranslations>>(DataRequests::SavedTranslationsKey()).at(1999)->TRANSLATION,
              "Plejaden");
    EXPECT_FALSE(translate(100'000));
    EXPECT_TRUE(Fetch("Vega"));
}

TEST_F(LiveServer, StopsWithItsOwner) {
    ASSERT_TRUE(Fetch("Vega"));
    server.reset();
    EXPECT_FALSE(Fetch("Vega"));
}

TEST_F(LiveServer, StopsWhenItsParentDies) {
    const fs::path note = folder.Path() / "address";
    // The child is the parent of its own server. _exit runs no destructors, so `orphan` is not
    // stopped by its owner and has to end by itself.
    if (const pid_t parent = fork(); parent == 0) {
        const LocalServer orphan;
        WriteFile(note, orphan.Address());
        _exit(0);
    } else {
        // Once the child has ended, the address is written and the server has lost its parent.
        waitpid(parent, nullptr, 0);
    }
    Config().ServerAddress = ReadFile(note);
    // The server may take a moment to notice, so this tries for ten seconds or more before the
    // final check.
    for (int tries = 0; tries < 500 && Fetch("Vega"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(Fetch("Vega"));
}

TEST(ServerKey, IsMadeOnceKeptPrivateAndNeverOverwritten) {
    const TemporaryDirectory state;
    const fs::path key = state.Path() / "server-key.pem";
    const LocalServer first(state.Path());
    EXPECT_THAT(first.Address(), testing::StartsWith("https://127.0.0.1:"));
    EXPECT_EQ(first.Pin().size(), 540u);
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A second server on the same folder must read the kept key, as a new one would change the
    // pin.
    EXPECT_EQ(LocalServer(state.Path()).Pin(), first.Pin());

    // A key that cannot be read must stop the start and stay as it is, not be replaced by a new
    // one.
    WriteFile(key, "damaged");
    EXPECT_THROW(LocalServer{state.Path()}, std::runtime_error);
    EXPECT_EQ(ReadFile(key), "damaged");
}

}  // namespace
}  // namespace Zentara
