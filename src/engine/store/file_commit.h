#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace Engine {

enum class Durability {
    Flushed,  // survives a power cut
    Cached,   // survives the end of the process; enough for files that can be generated again
};

// The calls by which a commit changes what storage holds, so that their order can be followed. Each returns false
// when the file system refuses, with errno telling why.
class CommitSteps {
public:
    virtual ~CommitSteps() = default;
    // The file system's own calls.
    static const CommitSteps& Direct();

    // Returns once what `file`, the open file or folder at `path`, holds is on storage.
    virtual bool Sync(int file, const std::filesystem::path& path) const;
    // Puts `from` in the place of `to` in one step. The file that stood at `to` may be left at `from`.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // Gives the file `from` the second name `to`, which must be free.
    virtual bool Link(const std::filesystem::path& from, const std::filesystem::path& to) const;
};

// The right to replace one file, exclusive among processes for as long as this lives. Where the file is a symbolic
// link, what is replaced is the file it points to, and the link stays. Failures are StoreErrors.
class FileCommit {
public:
    // How long a commit waits for another process's to end, by default as long as it takes.
    static constexpr std::chrono::milliseconds WaitAsLongAsItTakes = std::chrono::milliseconds::max();

    // Creates the file's folder when it is missing. Fails as Busy when another process commits for longer than
    // `longestWait`.
    FileCommit(std::filesystem::path path, Durability durability, const CommitSteps& steps = CommitSteps::Direct(),
               std::chrono::milliseconds longestWait = WaitAsLongAsItTakes);
    ~FileCommit();
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;

    // Writes "<file>.tmp" with the file's mode and renames it over the file. A failure removes "<file>.tmp".
    void Replace(std::string_view content);
    // Replaces the file as Replace does, and keeps the old one as "<file><suffix>", in place of any file there. Returns
    // where it is kept.
    std::filesystem::path ReplaceKeepingOld(std::string_view content, std::string_view suffix);
    // Brings back the file that an earlier build's swap left as "<file>.tmp.bak" when it was cut short. True when there
    // was one.
    bool RestoreBackup();

private:
    void CreateFolder() const;
    void Lock(std::chrono::milliseconds longestWait) const;
    void WriteTemporary(std::string_view content) const;
    // Gives the new file the mode and, where this process may, the owner of the one it replaces.
    bool TakeOverAccess(int file) const;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // True at once for a cached commit.
    bool Flush(int file, const std::filesystem::path& path) const;

    Durability durability_;
    const CommitSteps& steps_;
    // `path_` is what the caller named, `target_` the file that is replaced, in the folder `targetFolderPath_`.
    std::filesystem::path path_, target_, temporary_, backup_, folderPath_, targetFolderPath_;
    // The folder of `path_`, which holds the lock, and that of `target_`, which holds its renames.
    int folder_ = -1, targetFolder_ = -1;
};

}  // namespace Engine
