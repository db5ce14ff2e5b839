/*
 * Keeps keyed values in a file that each change rewrites as a whole, and can go on in memory when
 * storage fails. Reads go through Current, which prefers unkept_ to the file; changes go through
 * Rewrite to Commit, which applies them to what storage holds by then. When a commit fails and the
 * file may go on in memory, the result moves to unkept_ and the change to pending_, which a later
 * commit replays on the file. Once leftAlone_ is set, unkept_ is set too, and Commit changes
 * memory alone.
 */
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
    Mend();
}

void SaveFile::CatchUp(std::chrono::milliseconds longestWait) {
    // With a wait of 0 this retries a save that found another process busy, but not one that
    // storage refused; a wait above 0 retries both.
    const bool asked = waitsForOthers_ || longestWait > std::chrono::milliseconds(0);
    if (!asked || !unkept_ || leftAlone_ || readOnly_) return;
    Commit(std::nullopt, longestWait);
}

// While another process saves, a sound file needs nothing of this one, and that process mends an interrupted save.
void SaveFile::Mend() const {
    try {
        Salvage();
    } catch (const StoreError& error) {
        if (!GoesOnAfter(error)) throw;
        const SaveDocument* read = Read();
        if (leftAlone_) return;
        std::optional<SaveDocument> salvaged = read ? read->Salvaged() : std::nullopt;
        if (salvaged || error.Failure() != StoreFailure::Busy)
            KeepInMemory(salvaged ? std::move(*salvaged) : read ? *read : SaveDocument(), error);
    }
}

void SaveFile::Salvage() const {
    FileCommit commit(path_, durability_, *steps_, LockWait());
    // The backup must be back before Read, or the salvage would judge what the interrupted save
    // left.
    if (commit.RestoreBackup()) Log(fmt::format("Restored {} after an interrupted save", path_.string()));
    const SaveDocument* document = Read();
    const std::optional<SaveDocument> salvaged = document ? document->Salvaged() : std::nullopt;
    if (!salvaged) return;
    const fs::path kept = commit.ReplaceKeepingOld(salvaged->Text(), ".damaged");
    document_.Adopt(*salvaged);
    Log(fmt::format("The save file was damaged. It is kept as {}; its readable entries remain in use", kept.string()));
}

// Another program may damage the file while the app runs, as a copy over it or a sync that writes it in place does.
const SaveDocument* SaveFile::Current() const {
    if (unkept_) return &*unkept_;
    const SaveDocument* document = Read();
    // Read may just have set leftAlone_, and its null then does not mean a missing file.
    if (leftAlone_) return &*unkept_;
    if (!document || !document->IsDamaged() || onFailure_ == OnStorageFailure::Throw) return document;
    Mend();
    return unkept_ ? &*unkept_ : document_.Last();
}

const SaveDocument* SaveFile::Read() const {
    try {
        return document_.Current(path_);
    } catch (const StoreError& error) {
        if (!GoesOnAfter(error)) throw;
        LeaveAlone(error);
        return nullptr;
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
    Commit(Change{std::string(key), entry}, LockWait());
}

// A change that storage did not take is made again on what the file holds by then, which another copy of the app may
// have saved meanwhile, so that both copies' changes are kept.
void SaveFile::Commit(const std::optional<Change>& change, std::chrono::milliseconds longestWait) const {
    const Apply apply = [&](const SaveDocument& document) {
        return change ? document.Rewritten(change->key, change->entry) : document;
    };
    if (leftAlone_) {
        unkept_ = apply(*unkept_);
        return;
    }
    std::optional<SaveDocument> next;
    try {
        FileCommit commit(path_, durability_, *steps_, longestWait);
        const SaveDocument* onStorage = Read();
        if (leftAlone_) return Commit(change, longestWait);
        next = Rebased(onStorage, apply);
        Store(commit, onStorage, *next);
        document_.Adopt(std::move(*next));
        // A storage failure sets whyUnkept_, waiting for another process does not, so a mere wait
        // ends without a log line.
        if (whyUnkept_) Log("The save file is kept on storage again");
        unkept_.reset();
        pending_.clear();
        whyUnkept_.reset();
        waitsForOthers_ = false;
    } catch (const StoreError& error) {
        if (!GoesOnAfter(error)) throw;
        // If the store failed, `next` already holds the merged result. If the failure came
        // earlier, unkept_ includes the pending changes, so just this one is added. Without
        // unkept_, pending_ is empty too, and the last document read is the base.
        SaveDocument kept = next ? std::move(*next) : unkept_ ? apply(*unkept_) : Rebased(document_.Last(), apply);
        if (change) {
            // The later change of a key replaces the earlier one and moves to the end: a=1, b=2,
            // a=3 leaves b=2, a=3.
            std::erase_if(pending_, [&](const Change& earlier) { return earlier.key == change->key; });
            // The function that Save passes refers to the caller's value, which may be gone by the
            // replay, so the text just written is kept in its place.
            pending_.push_back({change->key, change->entry ? kept.CopiedEntry(change->key) : std::nullopt});
        }
        KeepInMemory(std::move(kept), error);
    }
}

// What storage holds, its damage salvaged, with the changes it has not taken and then `last`.
SaveDocument SaveFile::Rebased(const SaveDocument* onStorage, const Apply& last) const {
    std::optional<SaveDocument> salvaged;
    // Salvaged gives a document whenever IsDamaged holds, since a damaged entry does not load, so
    // the optional dereferenced below has a value.
    if (onStorage && onFailure_ == OnStorageFailure::GoOnInMemory && onStorage->IsDamaged())
        onStorage = &salvaged.emplace(*onStorage->Salvaged());
    if (!onStorage) return Rebased(&salvaged.emplace(), last);
    if (pending_.empty()) return last(*onStorage);
    SaveDocument document = *onStorage;
    for (const Change& change : pending_) document = document.Rewritten(change.key, change.entry);
    return last(document);
}

void SaveFile::Store(FileCommit& commit, const SaveDocument* onStorage, const SaveDocument& next) const {
    // Where the salvaged text replaces a damaged file, the old one is kept, because the new text
    // lacks what could not be read.
    if (onFailure_ == OnStorageFailure::Throw || !onStorage || !onStorage->IsDamaged())
        return commit.Replace(next.Text());
    const fs::path kept = commit.ReplaceKeepingOld(next.Text(), ".damaged");
    Log(fmt::format("The save file was damaged from outside. It is kept as {}; its readable entries remain in use",
                    kept.string()));
}

std::chrono::milliseconds SaveFile::LockWait() const {
    // A wait of 0 lets a save fail as Busy at once rather than hold up the app; the change then
    // stays in memory for CatchUp to retry.
    return onFailure_ == OnStorageFailure::Throw ? FileCommit::WaitAsLongAsItTakes : std::chrono::milliseconds(0);
}

bool SaveFile::GoesOnAfter(const StoreError& error) const {
    // Other failures, such as a wrong type or a missing key, are thrown in either mode.
    const bool passing = error.Failure() == StoreFailure::Storage || error.Failure() == StoreFailure::Busy;
    return onFailure_ == OnStorageFailure::GoOnInMemory && passing;
}

// Another process's save is no failure of storage: this one is made as soon as that one ends.
void SaveFile::KeepInMemory(SaveDocument document, const StoreError& error) const {
    unkept_ = std::move(document);
    waitsForOthers_ = error.Failure() == StoreFailure::Busy;
    // Returns before whyUnkept_ is touched, so the reason of an earlier storage failure stays.
    if (waitsForOthers_) return;
    if (!whyUnkept_) Log(fmt::format("{}. Its values are kept in memory until a save reaches storage", error.what()));
    whyUnkept_ = error.what();
}

void SaveFile::LeaveAlone(const StoreError& error) const {
    const SaveDocument* read = document_.Last();
    // Values already in memory may hold changes that the last document read lacks, so they take
    // precedence.
    if (!unkept_) unkept_ = read ? *read : SaveDocument();
    leftAlone_ = true;
    whyUnkept_ = error.what();
    Log(fmt::format("{}. Until the app closes, its values are kept in memory alone", error.what()));
}

void SaveFile::RequireWritable() const {
    if (readOnly_) throw StoreError(StoreFailure::NotSupported, path_.string() + " is read-only");
}

}  // namespace Engine
