#include "engine/base/files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Engine {

namespace fs = std::filesystem;

fs::path ResourcePath(std::string_view relative) {
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
    return root / relative;
}

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::string content(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(content.data(), std::ssize(content)))
        throw std::runtime_error("Cannot read " + path.string());
    return content;
}

void WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary);
    if (!file.write(content.data(), std::ssize(content)).flush())
        throw std::runtime_error("Cannot write " + path.string());
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "zentara-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder like " + pattern);
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace Engine
