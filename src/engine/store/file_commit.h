#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

enum class Durability {
    Flushed,  // survives a power cut
    Cached,   // survives the end of the process; enough for files that can be generated again
};

// The right to replace one file, exclusive among processes for as long as this lives. Failures are StoreErrors.
class FileCommit {
public:
    // Creates the file's folder when it is missing.
    explicit FileCommit(std::filesystem::path path);
    ~FileCommit();
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;

    // Writes "<file>.tmp" and swaps it in, with the old file waiting as "<file>.tmp.bak" meanwhile.
    void Replace(std::string_view content, Durability durability);
    // Undoes a swap that was cut short between its two renames. True when there was one.
    bool RestoreBackup();

private:
    void Swap();

    std::filesystem::path path_, temporary_, backup_;
    int folder_ = -1;
};

}  // namespace Engine
