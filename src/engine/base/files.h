#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// A file or folder of the app's read-only resources, such as "shaders/sprite.frag".
std::filesystem::path ResourcePath(std::string_view relative);

// Both throw std::runtime_error, naming the file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view content);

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
