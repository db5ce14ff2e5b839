#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A file or folder of the app's read-only resources, such as "shaders/sprite.frag".
std::filesystem::path ResourcePath(std::string_view relative);

// Both throw std::runtime_error, naming the file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view content);

// A regular file open for reading; anything else at the path (a folder, a pipe, a device) cannot be read. A file that
// another process puts in its place meanwhile leaves what this reads unchanged, so its status and its content are of
// one and the same version. Failures throw std::runtime_error, naming the file.
class ReadableFile {
public:
    explicit ReadableFile(const std::filesystem::path& path);
    // None when nothing stands at `path`.
    static std::optional<ReadableFile> IfPresent(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;
    ReadableFile& operator=(ReadableFile&&) = delete;

    struct stat Status() const;
    // Everything up to its end, however long it has grown since it was opened.
    std::string Content() const;
    // The same, or none when it holds more than `most` bytes, which are then not all read.
    std::optional<std::string> ContentUpTo(std::size_t most) const;

private:
    ReadableFile(std::filesystem::path path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
    void RequireRegular() const;
    // Of the last call that failed, by errno.
    std::runtime_error Failure(std::string_view action) const;

    std::filesystem::path path_;
    int descriptor_ = -1;
};

// A new empty folder that is removed, with all in it, when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Engine
