/*
 * Finds the files behind the store and holds the app's own one in a slot shared by the whole
 * process. OpenSaves fills that slot and Saves fills it on demand. NamedSaveFile asks Saves for
 * the directory, so a relative path can open the app's file first.
 */
#include "engine/store/saves.h"

#include <algorithm>

#include "engine/base/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SaveFileName = "zentara.save";
constexpr std::string_view PackedExtensions[] = {".bytes", ".json", ".txt",  ".csv", ".htm",
                                                 ".html",  ".xml",  ".yaml", ".fnt"};

std::optional<SaveFile> defaultFile;

fs::path& PackedRoot() {
    static fs::path root = ResourcePath("packed");
    return root;
}

bool IsRooted(std::string_view path) {
    return path.starts_with('/') || path.starts_with('\\') || (path.size() > 1 && path[1] == ':');
}

}  // namespace

void OpenSaves(const fs::path& dataDirectory, Durability durability) {
    defaultFile.emplace(dataDirectory / SaveFileName, durability, CommitSteps::Direct(), OnStorageFailure::GoOnInMemory)
        .Recover();
}

SaveFile& Saves() {
    if (!defaultFile) {
        // A function static, so the folder is made only if nobody opened the saves before this
        // first call.
        static const TemporaryDirectory scratch;
        OpenSaves(scratch.Path(), Durability::Cached);
    }
    return *defaultFile;
}

SaveFile NamedSaveFile(std::string_view path, Durability durability) {
    return SaveFile(IsRooted(path) ? fs::path(path) : Saves().Path().parent_path() / path, durability);
}

SaveFile PackedFile(std::string_view path) {
    fs::path file = PackedRoot() / path;
    if (std::ranges::count(PackedExtensions, file.extension().string()) == 0)
        throw StoreError(StoreFailure::Argument, "No packed file can be named " + std::string(path));
    // A resource is known by its name alone, whichever of the extensions it was shipped with.
    for (const std::string_view extension : PackedExtensions) {
        // replace_extension changes `file` itself, and the first hit in table order wins: "a.txt"
        // is tried as "a.bytes", then "a.json", then "a.txt".
        if (fs::exists(file.replace_extension(extension))) return SaveFile::ReadOnly(file);
    }
    // `file` ends in the last extension tried by now, so the requested path is built anew.
    return SaveFile::ReadOnly(PackedRoot() / path);
}

void SetPackedRoot(fs::path folder) {
    PackedRoot() = std::move(folder);
}

}  // namespace Engine
