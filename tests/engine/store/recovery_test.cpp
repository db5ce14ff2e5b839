#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "support/store_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct RecoveryTest : testing::Test, FreshSaves {
    void Restart() { OpenSaves(folder.Path(), Durability::Cached); }
    static fs::path Companion(const char* suffix) { return Saves().Path().string() + suffix; }

    std::string log;
    LogRedirect redirect{[this](std::string_view line) { log += line; }};
};

TEST_F(RecoveryTest, RestoresTheBackupOnlyWhenTheFileIsMissing) {
    Saves().Save("a", 1);
    fs::rename(Saves().Path(), Companion(".tmp.bak"));
    Restart();
    EXPECT_EQ(Saves().Load<int>("a"), 1);

    WriteFile(Companion(".tmp.bak"), "{\n}");
    Restart();
    EXPECT_EQ(Saves().Load<int>("a"), 1);
}

TEST_F(RecoveryTest, KeepsADamagedFileAndGoesOnWithWhatStandsBeforeTheDamage) {
    Saves().Save("lost", "cut in the middle");
    Saves().Save("kept", 1);
    const std::string damaged = SavedText().substr(0, SavedText().find("middle"));
    PutSavedText(damaged);
    Restart();
    Saves().Save("new", 2);
    EXPECT_EQ(Saves().Load<int>("kept"), 1);
    EXPECT_FALSE(Saves().KeyExists("lost"));
    EXPECT_THAT(log, testing::HasSubstr(Companion(".damaged").string()));

    // A garbled value between sound brackets would otherwise fail its load at every launch.
    PutSavedText(ReplaceAll(SavedText(), ": 2", ": two"));
    Restart();
    EXPECT_FALSE(Saves().KeyExists("new"));
    EXPECT_EQ(Saves().Load<int>("kept"), 1);
    EXPECT_THAT(ReadFile(Companion(".damaged")), testing::HasSubstr(": two"));
    EXPECT_FALSE(fs::exists(Companion(".damaged2")));
}

// Writes fail beyond `bytes` for as long as this lives, as on a disk that is all but full.
struct RoomForOnly {
    explicit RoomForOnly(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~RoomForOnly() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    rlimit before{};
};

TEST_F(RecoveryTest, ADamagedFileWithoutRoomToSpareStartsWithWhatCanBeReadAndIsKeptOnce) {
    Saves().Save("lost", "cut in the middle");
    Saves().Save("kept", std::string(5'000, 'k'));
    const std::string damaged = SavedText().substr(0, SavedText().find("middle"));
    PutSavedText(damaged);
    const RoomForOnly room(1'000);
    for (int start = 0; start < 3; ++start) {
        Restart();
        EXPECT_EQ(Saves().Load<std::string>("kept"), std::string(5'000, 'k'));
        EXPECT_FALSE(Saves().KeyExists("lost"));
        EXPECT_TRUE(Saves().WhyUnkept());
    }
    EXPECT_EQ(SavedText(), damaged);
    EXPECT_EQ(ReadFile(Companion(".damaged")), damaged);
    EXPECT_FALSE(fs::exists(Companion(".damaged2")));
    EXPECT_FALSE(fs::exists(Companion(".tmp")));
}

// As on a file system without hard links, or for a file of another owner where protected_hardlinks is set.
struct WithoutLinks : CommitSteps {
    bool Link(const fs::path&, const fs::path&) const override {
        errno = EPERM;
        return false;
    }
};

TEST_F(RecoveryTest, ADamagedFileIsMendedWhereItCannotHaveASecondName) {
    Saves().Save("lost", "cut in the middle");
    Saves().Save("kept", std::string(5'000, 'k'));
    const std::string damaged = SavedText().substr(0, SavedText().find("middle"));
    PutSavedText(damaged);
    const WithoutLinks steps;
    const auto start = [&] {
        SaveFile file(Saves().Path(), Durability::Cached, steps, OnStorageFailure::GoOnInMemory);
        file.Recover();
        EXPECT_EQ(file.Load<std::string>("kept"), std::string(5'000, 'k'));
        return file;
    };
    {
        const RoomForOnly room(1'000);
        EXPECT_TRUE(start().WhyUnkept());
        EXPECT_EQ(SavedText(), damaged);
    }
    SaveFile file = start();
    EXPECT_FALSE(file.WhyUnkept());
    EXPECT_EQ(ReadFile(Companion(".damaged")), damaged);
    file.Save("new", 2);
    EXPECT_EQ(SaveFile(Saves().Path()).Load<int>("new"), 2);
    EXPECT_FALSE(SaveFile(Saves().Path()).KeyExists("lost"));
}

// A folder in the file's place, a pipe, a device, or a file that this user may not read: the app starts on its
// defaults, keeps what it saves in memory and leaves the thing as it stands.
TEST_F(RecoveryTest, ASaveFileThatCannotBeReadIsLeftAlone) {
    const fs::path path = Saves().Path();
    const std::function<void()> obstacles[] = {
        [&] { fs::create_directory(path); },
        [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/zero", path); },
        [&] {
            WriteFile(path, "{\n}");
            fs::permissions(path, fs::perms::none);
        },
    };
    for (int obstacle = 0; obstacle < std::ssize(obstacles); ++obstacle) {
        fs::remove_all(path);
        obstacles[obstacle]();
        // Nothing stops root from reading.
        if (obstacle == 3 && geteuid() == 0) continue;
        const fs::file_status before = fs::status(path);
        Restart();
        EXPECT_TRUE(Saves().WhyUnkept()) << obstacle;
        EXPECT_FALSE(Saves().KeyExists("a"));
        Saves().Save("a", 1);
        EXPECT_EQ(Saves().Load<int>("a"), 1);
        Saves().DeleteKey("a");
        EXPECT_FALSE(Saves().KeyExists("a"));
        EXPECT_EQ(fs::status(path).type(), before.type());
        EXPECT_EQ(fs::status(path).permissions(), before.permissions());
        EXPECT_FALSE(fs::exists(Companion(".tmp")));
    }
}

// As another program leaves the file when it copies over it, or writes it in place, while the app runs.
TEST_F(RecoveryTest, AFileDamagedWhileTheAppRunsIsMendedAsAtTheStart) {
    Saves().Save("lost", "cut in the middle");
    Saves().Save("kept", 1);
    const std::string damaged = SavedText().substr(0, SavedText().find("middle"));
    PutSavedText(damaged);
    EXPECT_TRUE(Saves().KeyExists("kept"));
    EXPECT_FALSE(Saves().KeyExists("lost"));
    Saves().Save("new", 2);
    const SaveFile onStorage(Saves().Path());
    EXPECT_EQ(onStorage.Load<int>("kept"), 1);
    EXPECT_EQ(onStorage.Load<int>("new"), 2);
    EXPECT_EQ(ReadFile(Companion(".damaged")), damaged);
    EXPECT_FALSE(Saves().WhyUnkept());

    // Damage found first by a save.
    PutSavedText(damaged);
    Saves().Save("after", 3);
    EXPECT_EQ(onStorage.Load<int>("kept"), 1);
    EXPECT_EQ(onStorage.Load<int>("after"), 3);
    EXPECT_FALSE(onStorage.KeyExists("new"));
}

// As a second copy of the app that is stopped while it saves, or `flock` run on the folder.
TEST_F(RecoveryTest, AnotherProcessThatHoldsTheLockHoldsUpNoStartAndNoSave) {
    Saves().Save("a", 1);
    int locked[2];
    ASSERT_EQ(pipe(locked), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int folder = open(Saves().Path().parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        flock(folder, LOCK_EX);
        write(locked[1], "!", 1);
        pause();
    }
    char signal = 0;
    ASSERT_EQ(read(locked[0], &signal, 1), 1);
    // Past this, a wait for the lock ends the test.
    alarm(30);
    Restart();
    Saves().Save("b", 2);
    Saves().CatchUp();
    EXPECT_EQ(Saves().Load<int>("a"), 1);
    EXPECT_EQ(Saves().Load<int>("b"), 2);
    EXPECT_FALSE(Saves().WhyUnkept());
    EXPECT_FALSE(SaveFile(Saves().Path()).KeyExists("b"));
    alarm(0);

    // What the holder saved meanwhile stays, beside what waited for it.
    PutSavedText(ReplaceAll(SavedText(), "\"a\" : {",
                            "\"theirs\" : {\n\t\t\"__type\" : \"int\",\n\t\t\"value\" : 3\n\t},\n\t\"a\" : {"));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    Saves().CatchUp();
    const SaveFile onStorage(Saves().Path());
    EXPECT_EQ(onStorage.Load<int>("b"), 2);
    EXPECT_EQ(onStorage.Load<int>("theirs"), 3);
    EXPECT_EQ(onStorage.Load<int>("a"), 1);
}

// Read whole, a file of 64 GB would take more memory than there is.
TEST_F(RecoveryTest, AFileFarLargerThanAnySaveFileIsDamaged) {
    constexpr std::uintmax_t Huge = std::uintmax_t(64) << 30;
    Saves().Save("lost", 1);
    fs::resize_file(Saves().Path(), Huge);
    Restart();
    EXPECT_FALSE(Saves().KeyExists("lost"));
    EXPECT_FALSE(Saves().WhyUnkept());
    Saves().Save("new", 2);
    EXPECT_EQ(Saves().Load<int>("new"), 2);
    EXPECT_EQ(fs::file_size(Companion(".damaged")), Huge);
}

// Each kind that a file may hold under a key, with a value of it that loads and one that does not.
struct StoredValue {
    std::string_view tag, sound, unsound;
};
constexpr StoredValue EveryKind[] = {
    {"string", R"("a")", "a"},
    {"int", "-2147483648", "2147483648"},
    {"float", "1.5E-05", "1.5.5"},
    {"bool", "true", "yes"},
    {"byte", "255", "256"},
    {"sbyte", "-128", "128"},
    {"short", "-32768", "32768"},
    {"ushort", "65535", "-1"},
    {"uint", "4294967295", "4294967296"},
    {"long", "-9223372036854775808", "9223372036854775808"},
    {"ulong", "18446744073709551615", "-1"},
    {"double", "1.7976931348623157E+308", "1E+309"},
    {"decimal", "-79228162514264337593543950335", "1E+29"},
    {"char", R"("é")", R"("ab")"},
    {"List<long>", "[\n\t\t\t1,-2\n\t\t]", "[1,2.5]"},
    {"Dictionary<string:double>", "{\"a\":0.5\n\t\t}", R"({"a":"b"})"},
};

// The entry of `key` as the store lays it out.
std::string Entry(std::string_view key, std::string_view tag, std::string_view value) {
    return fmt::format("\n\t\"{}\" : {{\n\t\t\"__type\" : \"{}\",\n\t\t\"value\" : {}\n\t}}", key, tag, value);
}

TEST_F(RecoveryTest, KeepsEntriesOfEveryKindThatTheFormatNames) {
    std::vector<std::string> sound, unsound;
    for (const auto& [tag, soundValue, unsoundValue] : EveryKind) {
        sound.push_back(Entry(tag, tag, soundValue));
        unsound.push_back(Entry("unsound " + std::string(tag), tag, unsoundValue));
    }
    PutSavedText("{" + Join(sound, ",") + "\n}");
    Saves().Save("first", 1);
    Restart();
    Saves().Save("second", 2);
    EXPECT_EQ(SavedText(),
              "{" + Entry("second", "int", "2") + "," + Entry("first", "int", "1") + "," + Join(sound, ",") + "\n}");
    EXPECT_FALSE(fs::exists(Companion(".damaged")));
    EXPECT_EQ(log, "");

    // Under a known tag, a value that does not load is damage all the same.
    PutSavedText("{" + Join(unsound, ",") + "," + Entry("kept", "int", "3") + "\n}");
    Restart();
    EXPECT_EQ(SavedText(), "{" + Entry("kept", "int", "3") + "\n}");
}

[[noreturn]] void CountUpForEver(volatile int& finished) {
    while (true) {
        Saves().Save("count", finished + 1);
        finished = finished + 1;
    }
}

TEST_F(RecoveryTest, AProcessKilledWhileSavingFindsTheOldOrTheNewContent) {
    const std::string ballast(20'000, 'x');
    Saves().Save("ballast", ballast);
    Saves().Save("count", 0);
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    volatile int& finished = *static_cast<int*>(shared);
    RandomSource random(1);

    for (int round = 0; round < 500; ++round) {
        const int start = finished;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) CountUpForEver(finished);
        while (finished == start && waitpid(saver, nullptr, WNOHANG) == 0) usleep(50);
        usleep(random.Range(0, 500));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        Restart();
        const int last = finished;
        ASSERT_GT(last, start);
        ASSERT_THAT(Saves().Load<int>("count"), testing::AnyOf(last, last + 1));
        ASSERT_EQ(Saves().Load<std::string>("ballast"), ballast);
    }
    EXPECT_FALSE(fs::exists(Companion(".damaged")));
}

// As a second copy of the app does at its start while the first one saves values of changing length.
TEST_F(RecoveryTest, AStartBesideAProcessThatSavesReadsWholeFiles) {
    const std::string ballast(100, 'x');
    Saves().Save("ballast", ballast);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    for (int turn = 0; saver == 0; ++turn) Saves().Save("changing", std::string(turn % 2 * 1'000, '-'));
    int failed = 0;
    for (int start = 0; start < 500; ++start) {
        try {
            Restart();
            // A start reads many keys, one after the other.
            for (int key = 0; key < 20; ++key) failed += Saves().Load<std::string>("ballast") != ballast;
        } catch (const StoreError&) {
            ++failed;
        }
    }
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(fs::exists(Companion(".damaged")));
}

}  // namespace
}  // namespace Engine
