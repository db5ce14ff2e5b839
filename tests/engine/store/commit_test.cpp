/*
 * Checks how a save file is replaced on storage: which steps a commit takes and in which order,
 * what it keeps of the old file, and what another process sees meanwhile. A step log passed to the
 * save file stands between it and the real file operations, so the first two tests compare whole
 * sequences of steps. The last test forks a reader instead, and the two processes share nothing
 * but the file and a block of mapped counters.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "support/store_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Steps = std::vector<std::string>;

// Notes each step of a commit by the names of its files, relative to their folder, and takes it.
struct StepLog : CommitSteps {
    explicit StepLog(fs::path folder) : folder(std::move(folder)) {}

    // Compares the inode behind the descriptor with the one that the path names, since the log
    // records only the path and would otherwise pass a commit that synced some other file.
    bool Sync(int file, const fs::path& path) const override {
        struct stat open = {};
        struct stat named = {};
        const bool same = fstat(file, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino;
        EXPECT_TRUE(same) << "the file synced is not " << path;
        steps.push_back("sync " + Name(path));
        return CommitSteps::Sync(file, path);
    }

    bool Rename(const fs::path& from, const fs::path& to) const override {
        steps.push_back("rename " + Name(from) + " " + Name(to));
        return CommitSteps::Rename(from, to);
    }

    std::string Name(const fs::path& path) const { return path.lexically_relative(folder).string(); }

    fs::path folder;
    // Mutable because the overridden steps are const, and the save file gets the log as a const
    // object.
    mutable Steps steps;
};

TEST(FileCommitTest, AFlushedChangeIsOnStorageBeforeItReturns) {
    const Steps replace = {"sync new/save.tmp", "rename new/save.tmp new/save", "sync new"};
    const Steps cached = {"rename new/save.tmp new/save"};
    // Both durabilities make the same changes; a cached one takes the rename alone and no sync.
    for (const Durability durability : {Durability::Flushed, Durability::Cached}) {
        const TemporaryDirectory folder;
        const StepLog log(folder.Path());
        SaveFile file(folder.Path() / "new/save", durability, log);
        // The changes build on each other and must run in this order: the delete needs the "a" of
        // the first save. That save alone also syncs the parent folder, as the entry of the new
        // folder stands there.
        const std::tuple<const char*, std::function<void()>, Steps> changes[] = {
            {"a first save, into a new folder",
             [&] { file.Save("a", 1); },
             {"sync .", "sync new/save.tmp", "rename new/save.tmp new/save", "sync new"}},
            {"a save over the file", [&] { file.Save("b", 2); }, replace},
            {"a delete", [&] { file.DeleteKey("a"); }, replace},
        };
        for (const auto& [change, make, flushed] : changes) {
            log.steps.clear();
            make();
            EXPECT_EQ(log.steps, durability == Durability::Flushed ? flushed : cached) << change;
        }
        EXPECT_EQ(file.Load<int>("b"), 2);
    }
}

// A user may keep the file private, or elsewhere behind a link; saves keep both as they are.
TEST(FileCommitTest, ASaveKeepsTheFilesModeAndReplacesWhatALinkPointsTo) {
    const TemporaryDirectory folder;
    // The temporary file has to appear beside this file, not beside the link, because a rename
    // onto the link would replace the link itself.
    const fs::path real = folder.Path() / "elsewhere/save";
    SaveFile(real, Durability::Cached).Save("a", 1);
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("elsewhere/save", folder.Path() / "save");
    const StepLog log(folder.Path());
    SaveFile linked(folder.Path() / "save", Durability::Flushed, log);
    linked.Save("b", 2);
    EXPECT_EQ(log.steps,
              (Steps{"sync elsewhere/save.tmp", "rename elsewhere/save.tmp elsewhere/save", "sync elsewhere"}));
    EXPECT_TRUE(fs::is_symlink(linked.Path()));
    EXPECT_EQ(SaveFile(real).Load<int>("b"), 2);
    EXPECT_EQ(SaveFile(real).Load<int>("a"), 1);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // One entry is left in the folder, so no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(real.parent_path()), {}), 1);
}

// Counts, in memory that both processes see, what the reader found. A miss is a look-up or load that failed, or a
// count older than one read before.
struct ReaderCounts {
    std::atomic<bool> saving{true};
    std::atomic<int> lookUps{0};
    std::atomic<int> misses{0};
};

// Runs in the forked child until the parent clears the flag. The parent only ever raises the
// count, so a lower one than the last means that an older file came back.
[[noreturn]] void LookUpWhileSaving(const fs::path& path, const std::string& ballast, ReaderCounts& counts) {
    const SaveFile file(path);
    int last = 0;
    while (counts.saving) {
        try {
            const bool found = file.KeyExists("count") && file.Load<std::string>("ballast") == ballast;
            const int count = file.Load<int>("count");
            if (!found || count < last) ++counts.misses;
            last = count;
        } catch (const StoreError&) {
            ++counts.misses;
        }
        ++counts.lookUps;
    }
    // Ends the child here, without the parent's exit handlers or a second flush of output buffered
    // before the fork.
    _exit(0);
}

TEST(FileCommitTest, AnotherProcessFindsTheFileWholeWhileItIsSaved) {
    const TemporaryDirectory folder;
    SaveFile file(folder.Path() / "save", Durability::Cached);
    const std::string ballast(20'000, 'x');
    file.Save("ballast", ballast);
    file.Save("count", 0);
    // Shared and anonymous, so that both processes count in the same memory after the fork; a
    // private mapping would give the child its own copy.
    void* shared = mmap(nullptr, sizeof(ReaderCounts), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    ReaderCounts& counts = *new (shared) ReaderCounts;

    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) LookUpWhileSaving(file.Path(), ballast, counts);
    while (counts.lookUps == 0 && waitpid(reader, nullptr, WNOHANG) == 0) usleep(100);
    for (int count = 1; count <= 2000; ++count) file.Save("count", count);
    // The child must see this before the wait below, or neither process would end.
    counts.saving = false;
    waitpid(reader, nullptr, 0);

    // Without enough look-ups, zero misses would prove little.
    EXPECT_GT(counts.lookUps, 100);
    EXPECT_EQ(counts.misses, 0) << "of " << counts.lookUps << " look-ups";
    munmap(shared, sizeof(ReaderCounts));
}

}  // namespace
}  // namespace Engine
