#include "engine/store/file_commit.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <vector>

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

int OpenFolder(const fs::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) throw StorageError("open", path);
    return folder;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

// The file that a symbolic link at `path` points to, however many links lead there; `path` itself otherwise.
fs::path Resolved(const fs::path& path) {
    std::error_code unreachable;
    if (!fs::is_symlink(path, unreachable)) return path;
    const fs::path target = fs::weakly_canonical(path, unreachable);
    return unreachable ? path : target;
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

bool CommitSteps::Link(const fs::path& from, const fs::path& to) const {
    return link(from.c_str(), to.c_str()) == 0;
}

FileCommit::FileCommit(fs::path path, Durability durability, const CommitSteps& steps,
                       std::chrono::milliseconds longestWait)
    : durability_(durability),
      steps_(steps),
      path_(std::move(path)),
      target_(Resolved(path_)),
      temporary_(target_.string() + ".tmp"),
      backup_(target_.string() + ".tmp.bak"),
      folderPath_(FolderOf(path_)),
      targetFolderPath_(FolderOf(target_)) {
    CreateFolder();
    // The lock is on the folder because the file itself changes identity with every commit.
    folder_ = OpenFolder(folderPath_);
    try {
        Lock(longestWait);
        targetFolder_ = target_ == path_ ? folder_ : OpenFolder(targetFolderPath_);
    } catch (const StoreError&) {
        close(folder_);
        throw;
    }
}

// A process that is stopped, or that only holds the lock, must not hold up one that cannot wait.
void FileCommit::Lock(std::chrono::milliseconds longestWait) const {
    if (longestWait == WaitAsLongAsItTakes) {
        while (flock(folder_, LOCK_EX) != 0 && errno == EINTR) continue;
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + longestWait;
    while (flock(folder_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) throw StorageError("lock", folderPath_);
        if (std::chrono::steady_clock::now() >= giveUp)
            throw StoreError(StoreFailure::Busy, "Another process is saving " + path_.string());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FileCommit::~FileCommit() {
    if (targetFolder_ != folder_) close(targetFolder_);
    close(folder_);
}

// One rename puts the new file in the old one's place, so that a reader in another process always opens a whole file,
// the old or the new. A flushed commit syncs the new file before the rename and the folder after it: the folder holds
// the rename, and until it is on storage a power cut can bring back the old file.
void FileCommit::Replace(std::string_view content) {
    try {
        WriteTemporary(content);
        Rename(temporary_, target_);
    } catch (const StoreError&) {
        // What a full disk cut short would hold its room until the next save.
        unlink(temporary_.c_str());
        throw;
    }
    if (!Flush(targetFolder_, targetFolderPath_)) throw StorageError("flush", targetFolderPath_);
    // Where the rename was an exchange, the old file stands there now.
    unlink(temporary_.c_str());
    // Left by an earlier build, which moved the old file aside while it swapped.
    unlink(backup_.c_str());
}

// A second name takes no room, and the old file stays whole in its place until the new one replaces it. Some file
// systems have no second names, and none lets a user link another's file where protected_hardlinks is set: there the
// old file is moved aside, and back should the new one fail.
fs::path FileCommit::ReplaceKeepingOld(std::string_view content, std::string_view suffix) {
    const fs::path kept = target_.string() + std::string(suffix);
    unlink(kept.c_str());
    if (steps_.Link(target_, kept)) {
        Replace(content);
        return kept;
    }
    Rename(target_, kept);
    try {
        Replace(content);
    } catch (const StoreError&) {
        steps_.Rename(kept, target_);
        throw;
    }
    return kept;
}

// A new folder is an entry of the folder around it, which must reach storage as well.
void FileCommit::CreateFolder() const {
    std::vector<fs::path> missing;
    for (fs::path folder = folderPath_; !folder.empty() && !Exists(folder); folder = folder.parent_path())
        missing.push_back(folder);
    std::error_code reportedByOpen;
    fs::create_directories(folderPath_, reportedByOpen);
    for (const fs::path& folder : missing) {
        const fs::path around = folder.has_parent_path() ? folder.parent_path() : ".";
        const int opened = OpenFolder(around);
        const bool flushed = Flush(opened, around);
        close(opened);
        if (!flushed) throw StorageError("flush", around);
    }
}

void FileCommit::WriteTemporary(std::string_view content) const {
    const int file = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) throw StorageError("create", temporary_);
    const bool written = TakeOverAccess(file) && WriteAll(file, content) && Flush(file, temporary_);
    if (close(file) != 0 || !written) throw StorageError("write", temporary_);
}

// A user who keeps the file private, or an owner other than whoever runs the app, must not lose that to a save. Only
// root may give a file away, and some file systems keep no owners or modes: there the new file stays as it was made.
bool FileCommit::TakeOverAccess(int file) const {
    struct stat old {};
    if (stat(target_.c_str(), &old) != 0) return true;
    const auto refusedAtMost = [](int result) { return result == 0 || errno == EPERM; };
    return refusedAtMost(fchown(file, old.st_uid, old.st_gid)) && refusedAtMost(fchmod(file, old.st_mode & 07777));
}

bool FileCommit::RestoreBackup() {
    if (Exists(target_) || !Exists(backup_)) return false;
    Rename(backup_, target_);
    return true;
}

bool FileCommit::Flush(int file, const fs::path& path) const {
    return durability_ == Durability::Cached || steps_.Sync(file, path);
}

void FileCommit::Rename(const fs::path& from, const fs::path& to) const {
    if (!steps_.Rename(from, to)) throw StorageError("rename", from);
}

}  // namespace Engine
