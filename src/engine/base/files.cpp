/*
 * Reads and writes whole files, finds resources and makes temporary folders. All reading goes
 * through ReadableFile, which opens the path once and takes status and content from that one
 * descriptor, which it owns. Failure builds its message from errno, so it has to come straight
 * after the call that failed.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Without O_NONBLOCK, opening a pipe waits for a writer, for ever if none comes.
int OpenForReading(const fs::path& path) {
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

fs::path ResourcePath(std::string_view relative) {
    // Found from the program's place, not the working directory: /opt/app/bin/run gives
    // /opt/app/resources.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
    return root / relative;
}

std::string ReadFile(const fs::path& path) {
    return ReadableFile(path).Content();
}

void WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a full disk might show only when the destructor writes the buffer, and
    // that error would be lost.
    if (!file.write(content.data(), std::ssize(content)).flush())
        throw std::runtime_error("Cannot write " + path.string());
}

// The delegated constructor has finished by the time the body runs, so the destructor still closes
// the descriptor if a check here throws.
ReadableFile::ReadableFile(const fs::path& path) : ReadableFile(path, OpenForReading(path)) {
    if (descriptor_ < 0) throw Failure("read");
    RequireRegular();
}

std::optional<ReadableFile> ReadableFile::IfPresent(const fs::path& path) {
    ReadableFile file(path, OpenForReading(path));
    // ENOTDIR means that a parent in the path is not a folder. Other failures, such as a lack of
    // permission, still throw.
    if (file.descriptor_ < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (file.descriptor_ < 0) throw file.Failure("read");
    file.RequireRegular();
    return file;
}

void ReadableFile::RequireRegular() const {
    if (!S_ISREG(Status().st_mode))
        throw std::runtime_error(fmt::format("Cannot read {}: it is not a regular file", path_.string()));
}

ReadableFile::~ReadableFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

// The source is left with -1, so that its destructor does not close the descriptor a second time.
ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

struct stat ReadableFile::Status() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) throw Failure("reach");
    return status;
}

std::string ReadableFile::Content() const {
    // The limit is not the maximum of size_t, because `most + 1` would then wrap to 0.
    return *ContentUpTo(std::numeric_limits<std::ptrdiff_t>::max());
}

// With `most` 10, a file of 10 bytes is returned once a read finds its end, while an eleventh byte
// ends the loop with none.
std::optional<std::string> ReadableFile::ContentUpTo(std::size_t most) const {
    // One byte more than it holds now, so that the first read already tells whether it ends there.
    std::string content(std::min<std::size_t>(Status().st_size, most) + 1, '\0');
    std::size_t filled = 0;
    while (filled <= most) {
        // `filled` is at most `most` here, so the buffer grows by at least one byte. A read of
        // zero bytes would look like the end of the file.
        if (filled == content.size()) content.resize(std::min(content.size() * 2, most + 1));
        const ssize_t got = pread(descriptor_, content.data() + filled, content.size() - filled, off_t(filled));
        if (got == 0) {
            content.resize(filled);
            return content;
        }
        // A read interrupted by a signal is simply tried again.
        if (got < 0 && errno != EINTR) throw Failure("read");
        if (got > 0) filled += got;
    }
    return std::nullopt;
}

std::runtime_error ReadableFile::Failure(std::string_view action) const {
    return std::runtime_error(fmt::format("Cannot {} {}: {}", action, path_.string(), std::strerror(errno)));
}

TemporaryDirectory::TemporaryDirectory() {
    // mkdtemp writes the name it chose over the X's, so the string must be writable and afterwards
    // holds the real path.
    std::string pattern = (fs::temp_directory_path() / "zentara-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder like " + pattern);
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code remove_all reports a failed removal instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace Engine
