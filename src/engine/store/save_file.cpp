#include "engine/store/save_file.h"

#include <fmt/core.h>

#include "engine/base/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

}  // namespace

SaveFile SaveFile::ReadOnly(fs::path path) {
    SaveFile file(std::move(path));
    file.readOnly_ = true;
    return file;
}

bool SaveFile::KeyExists(std::string_view key) const {
    const SaveDocument* document = Current();
    return document && document->Contains(key);
}

void SaveFile::DeleteKey(std::string_view key) {
    RequireWritable();
    if (unkept_ || FileExists()) Rewrite(key, std::nullopt);
}

bool SaveFile::FileExists() const {
    std::error_code missing;
    return fs::exists(path_, missing);
}

void SaveFile::Recover() {
    RequireWritable();
    try {
        Salvage();
    } catch (const StoreError& error) {
        if (!GoesOnAfter(error)) throw;
        const SaveDocument* read = document_.Last();
        GoOnInMemory(read ? read->Salvaged().value_or(*read) : SaveDocument(), error.what());
    }
}

void SaveFile::Salvage() {
    FileCommit commit(path_, durability_, *steps_);
    if (commit.RestoreBackup()) Log(fmt::format("Restored {} after an interrupted save", path_.string()));
    const SaveDocument* document = document_.Current(path_);
    const std::optional<SaveDocument> salvaged = document ? document->Salvaged() : std::nullopt;
    if (!salvaged) return;
    const fs::path kept = commit.ReplaceKeepingOld(salvaged->Text(), ".damaged");
    Log(fmt::format("The save file was damaged. It is kept as {}; its readable entries remain in use", kept.string()));
}

const SaveDocument* SaveFile::Current() const {
    if (unkept_) return &*unkept_;
    try {
        return document_.Current(path_);
    } catch (const StoreError& error) {
        if (!GoesOnAfter(error)) throw;
        const SaveDocument* read = document_.Last();
        GoOnInMemory(read ? *read : SaveDocument(), error.what());
        return &*unkept_;
    }
}

const SaveDocument& SaveFile::Existing() const {
    const SaveDocument* document = Current();
    if (!document || (readOnly_ && document->Text().empty()))
        throw StoreError(StoreFailure::FileNotFound, "There is no file " + path_.string());
    return *document;
}

void SaveFile::Rewrite(std::string_view key, const std::optional<SaveDocument::NewEntry>& entry) {
    RequireWritable();
    const auto rewritten = [&](const SaveDocument* old) {
        return old ? old->Rewritten(key, entry) : SaveDocument().Rewritten(key, entry);
    };
    if (unkept_) {
        unkept_ = rewritten(&*unkept_);
        return;
    }
    std::optional<SaveDocument> next;
    try {
        FileCommit commit(path_, durability_, *steps_);
        next = rewritten(document_.Current(path_));
        commit.Replace(next->Text());
        document_.Adopt(std::move(*next));
    } catch (const StoreError& error) {
        if (!GoesOnAfter(error)) throw;
        GoOnInMemory(next ? std::move(*next) : rewritten(document_.Last()), error.what());
    }
}

bool SaveFile::GoesOnAfter(const StoreError& error) const {
    return onFailure_ == OnStorageFailure::GoOnInMemory && error.Failure() == StoreFailure::Storage;
}

void SaveFile::GoOnInMemory(SaveDocument document, const std::string& why) const {
    unkept_ = std::move(document);
    whyUnkept_ = why;
    Log(fmt::format("{}. Until the app closes, its values are kept in memory alone", why));
}

void SaveFile::RequireWritable() const {
    if (readOnly_) throw StoreError(StoreFailure::NotSupported, path_.string() + " is read-only");
}

}  // namespace Engine
