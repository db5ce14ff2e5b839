/*
 * Checks that reading a file gives one whole version while another thread replaces it, and that
 * missing files are told apart from unreadable ones.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/base/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFileReplacedWhileItIsReadReadsAsOneWholeVersion) {
    const TemporaryDirectory folder;
    const fs::path path = folder.Path() / "file";
    // One repeated letter each and different lengths, so that any mixture or cut differs from
    // both.
    const std::string versions[] = {std::string(100, 'a'), std::string(300'000, 'b')};
    WriteFile(path, versions[0]);
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int turn = 1; !done; ++turn) {
            // Written under another name and then renamed over the path, so a reader never meets a
            // half-written file there.
            WriteFile(folder.Path() / "next", versions[turn % 2]);
            fs::rename(folder.Path() / "next", path);
        }
    });
    int mixed = 0;
    for (int read = 0; read < 3000; ++read) {
        try {
            const std::string text = ReadFile(path);
            mixed += text != versions[0] && text != versions[1];
        } catch (const std::runtime_error&) {
            // The path names a file throughout, so a failed read counts as well.
            ++mixed;
        }
    }
    done = true;
    writer.join();
    EXPECT_EQ(mixed, 0);
}

TEST(Files, WhatCannotBeReadIsAFailureAndWhatIsMissingIsNone) {
    const TemporaryDirectory folder;
    EXPECT_FALSE(ReadableFile::IfPresent(folder.Path() / "missing"));
    EXPECT_FALSE(ReadableFile::IfPresent(folder.Path() / "missing" / "inside"));
    EXPECT_THROW(ReadFile(folder.Path() / "missing"), std::runtime_error);
    // A folder exists but cannot be read as a file.
    EXPECT_THROW(ReadFile(folder.Path()), std::runtime_error);
}

}  // namespace
}  // namespace Engine
