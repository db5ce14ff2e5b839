#include "engine/store/save_file.h"

#include <fmt/core.h>

#include "engine/base/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path UnusedDamagedName(const fs::path& path) {
    fs::path name = path.string() + ".damaged";
    for (int number = 2; fs::exists(name); ++number) name = fmt::format("{}.damaged{}", path.string(), number);
    return name;
}

}  // namespace

SaveFile SaveFile::ReadOnly(fs::path path) {
    SaveFile file(std::move(path));
    file.readOnly_ = true;
    return file;
}

bool SaveFile::KeyExists(std::string_view key) const {
    const SaveDocument* document = document_.Current(path_);
    return document && document->Contains(key);
}

void SaveFile::DeleteKey(std::string_view key) {
    RequireWritable();
    if (FileExists()) Rewrite(key, std::nullopt);
}

bool SaveFile::FileExists() const {
    std::error_code missing;
    return fs::exists(path_, missing);
}

void SaveFile::Recover() {
    RequireWritable();
    FileCommit commit(path_, durability_, *steps_);
    if (commit.RestoreBackup()) Log(fmt::format("Restored {} after an interrupted save", path_.string()));
    const SaveDocument* document = document_.Current(path_);
    const std::optional<SaveDocument> salvaged = document ? document->Salvaged() : std::nullopt;
    if (!salvaged) return;
    // Copied, not moved, so that a crash in here still leaves a save file.
    const fs::path kept = UnusedDamagedName(path_);
    fs::copy_file(path_, kept);
    commit.Replace(salvaged->Text());
    Log(fmt::format("The save file was damaged. It is kept as {}; its readable entries remain in use", kept.string()));
}

const SaveDocument& SaveFile::Existing() const {
    const SaveDocument* document = document_.Current(path_);
    if (!document || (readOnly_ && document->Text().empty()))
        throw StoreError(StoreFailure::FileNotFound, "There is no file " + path_.string());
    return *document;
}

void SaveFile::Rewrite(std::string_view key, const std::optional<SaveDocument::NewEntry>& entry) {
    RequireWritable();
    FileCommit commit(path_, durability_, *steps_);
    const SaveDocument* old = document_.Current(path_);
    SaveDocument rewritten = old ? old->Rewritten(key, entry) : SaveDocument().Rewritten(key, entry);
    commit.Replace(rewritten.Text());
    document_.Adopt(std::move(rewritten));
}

void SaveFile::RequireWritable() const {
    if (readOnly_) throw StoreError(StoreFailure::NotSupported, path_.string() + " is read-only");
}

}  // namespace Engine
