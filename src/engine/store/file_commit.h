#pragma once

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
};

// The right to replace one file, exclusive among processes for as long as this lives. Failures are StoreErrors.
class FileCommit {
public:
    // Creates the file's folder when it is missing.
    FileCommit(std::filesystem::path path, Durability durability, const CommitSteps& steps = CommitSteps::Direct());
    ~FileCommit();
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;

    // Writes "<file>.tmp" and renames it over the file. A failure removes "<file>.tmp".
    void Replace(std::string_view content);
    // Brings back the file that an earlier build's swap left as "<file>.tmp.bak" when it was cut short. True when there
    // was one.
    bool RestoreBackup();

private:
    void CreateFolder() const;
    void WriteTemporary(std::string_view content) const;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // True at once for a cached commit.
    bool Flush(int file, const std::filesystem::path& path) const;

    Durability durability_;
    const CommitSteps& steps_;
    std::filesystem::path path_, temporary_, backup_, folderPath_;
    int folder_ = -1;
};

}  // namespace Engine
