#include "engine/store/file_commit.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/store/store_error.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

StoreError StorageError(std::string_view action, const fs::path& path) {
    const char* reason = std::strerror(errno);
    return {StoreFailure::Storage, fmt::format("Cannot {} {}: {}", action, path.string(), reason)};
}

bool Exists(const fs::path& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

const CommitSteps& CommitSteps::Direct() {
    static const CommitSteps direct;
    return direct;
}

bool CommitSteps::Sync(int file, const fs::path&) const {
    return fsync(file) == 0;
}

// Where the file system can exchange two files, that spares the write-out that some file systems force on a rename
// over a file.
bool CommitSteps::Rename(const fs::path& from, const fs::path& to) const {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) return true;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

FileCommit::FileCommit(fs::path path, const CommitSteps& steps)
    : steps_(steps),
      path_(std::move(path)),
      temporary_(path_.string() + ".tmp"),
      backup_(path_.string() + ".tmp.bak"),
      folderPath_(path_.has_parent_path() ? path_.parent_path() : ".") {
    std::error_code reportedByOpen;
    fs::create_directories(folderPath_, reportedByOpen);
    // The lock is on the folder because the file itself changes identity with every commit.
    folder_ = open(folderPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) throw StorageError("open", folderPath_);
    while (flock(folder_, LOCK_EX) != 0 && errno == EINTR) continue;
}

FileCommit::~FileCommit() {
    close(folder_);
}

// One rename puts the new file in the old one's place, so that a reader in another process always opens a whole file,
// the old or the new. A flushed commit syncs the new file before the rename and the folder after it: the folder holds
// the rename, and until it is on storage a power cut can bring back the old file.
void FileCommit::Replace(std::string_view content, Durability durability) {
    WriteTemporary(content, durability);
    Rename(temporary_, path_);
    if (durability == Durability::Flushed && !steps_.Sync(folder_, folderPath_))
        throw StorageError("flush", folderPath_);
    unlink(temporary_.c_str());
    // Left by an earlier build, which moved the old file aside while it swapped.
    unlink(backup_.c_str());
}

void FileCommit::WriteTemporary(std::string_view content, Durability durability) const {
    const int file = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) throw StorageError("create", temporary_);
    const bool written = WriteAll(file, content) && (durability == Durability::Cached || steps_.Sync(file, temporary_));
    if (close(file) != 0 || !written) throw StorageError("write", temporary_);
}

bool FileCommit::RestoreBackup() {
    if (Exists(path_) || !Exists(backup_)) return false;
    Rename(backup_, path_);
    return true;
}

void FileCommit::Rename(const fs::path& from, const fs::path& to) const {
    if (!steps_.Rename(from, to)) throw StorageError("rename", from);
}

}  // namespace Engine
