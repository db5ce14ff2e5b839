#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/store/file_commit.h"
#include "engine/store/stored_kinds.h"
#include "engine/store/watched_document.h"

namespace Engine {

// What a file does when storage refuses to read or write it.
enum class OnStorageFailure {
    Throw,
    // Goes on with its values in memory, where saves keep changing them, until a save reaches storage again; a file
    // that cannot be read is left alone until the app closes. It waits for no other process's save, and takes a file
    // that is found damaged as it does at the start (Recover).
    GoOnInMemory,
};

// A key/value file. A value is an int, float, bool or string, a shared record, or a list or map of those; it loads
// only as the kind it was saved as. Every call sees the file as it is on storage, unless the file has gone on in
// memory. Failures are StoreErrors.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path, Durability durability = Durability::Flushed,
                      const CommitSteps& steps = CommitSteps::Direct(),
                      OnStorageFailure onFailure = OnStorageFailure::Throw)
        : path_(std::move(path)), durability_(durability), steps_(&steps), onFailure_(onFailure) {}
    // A file that refuses Save and DeleteKey, and counts as missing when it is empty.
    static SaveFile ReadOnly(std::filesystem::path path);

    template <class T>
    void Save(std::string_view key, const T& value) {
        const auto write = [&value](SaveWriter& writer) { StoredKind<T>::Write(value, writer); };
        Rewrite(key, SaveDocument::NewEntry{StoredKind<T>::Tag(), write});
    }
    void Save(std::string_view key, const char* text) { Save(key, std::string(text)); }
    void Save(std::string_view key, std::string_view text) { Save(key, std::string(text)); }

    template <class T>
    T Load(std::string_view key) const {
        T value{};
        Existing().Read(key, StoredKind<T>::Tag(), [&value](SaveReader& in) { value = StoredKind<T>::Read(in); });
        return value;
    }
    // `fallback` when the key is not stored.
    template <class T>
    T Load(std::string_view key, T fallback) const {
        return KeyExists(key) ? Load<T>(key) : fallback;
    }
    std::string Load(std::string_view key, const char* fallback) const { return Load<std::string>(key, fallback); }

    // Reads stored item i over item i of `items`, and leaves the rest. A longer stored list is a failure.
    template <class Item>
    void LoadInto(std::string_view key, std::vector<Item>& items) const {
        std::vector<Item> stored = Load<std::vector<Item>>(key);
        if (stored.size() > items.size())
            throw StoreError(StoreFailure::IndexOutOfRange, "Too many items are stored under " + std::string(key));
        std::move(stored.begin(), stored.end(), items.begin());
    }

    bool KeyExists(std::string_view key) const;
    void DeleteKey(std::string_view key);
    bool FileExists() const;
    const std::filesystem::path& Path() const { return path_; }

    // Mends what a crash or damage has left: brings back the backup of an interrupted save; keeps a damaged file as
    // "<file>.damaged", in place of any older one, and goes on with the entries that can still be read. Logs what it
    // did.
    void Recover();

    // Why a file that goes on in memory is not kept on storage now; none while it is.
    const std::optional<std::string>& WhyUnkept() const { return whyUnkept_; }
    // Puts on storage what a save could not, because another process was saving, or waits up to `longestWait` for
    // that process to give way. The app calls it every frame, and once more as it closes.
    void CatchUp(std::chrono::milliseconds longestWait = std::chrono::milliseconds(0));

private:
    // A save or a delete, which storage may take later than it is made.
    struct Change {
        std::string key;
        std::optional<SaveDocument::NewEntry> entry;  // none for a delete
    };
    using Apply = std::function<SaveDocument(const SaveDocument&)>;

    // Null when the file does not exist.
    const SaveDocument* Current() const;
    const SaveDocument& Existing() const;
    void Mend() const;
    void Salvage() const;
    const SaveDocument* Read() const;
    void Rewrite(std::string_view key, const std::optional<SaveDocument::NewEntry>& entry);
    void Commit(const std::optional<Change>& change, std::chrono::milliseconds longestWait) const;
    SaveDocument Rebased(const SaveDocument* onStorage, const Apply& last) const;
    void Store(FileCommit& commit, const SaveDocument* onStorage, const SaveDocument& next) const;
    std::chrono::milliseconds LockWait() const;
    bool GoesOnAfter(const StoreError& error) const;
    void KeepInMemory(SaveDocument document, const StoreError& error) const;
    void LeaveAlone(const StoreError& error) const;
    void RequireWritable() const;

    std::filesystem::path path_;
    Durability durability_;
    const CommitSteps* steps_;
    OnStorageFailure onFailure_;
    bool readOnly_ = false;
    mutable WatchedDocument document_;
    // What storage does not hold yet, of a file that goes on in memory; reads use it in place of the file.
    mutable std::optional<SaveDocument> unkept_;
    // The changes that storage has not taken, in the order they were made, each key once.
    mutable std::vector<Change> pending_;
    // Since storage could not read the file, which must then stay as it is.
    mutable bool leftAlone_ = false;
    // Since a save found another process saving, and until a commit is made.
    mutable bool waitsForOthers_ = false;
    mutable std::optional<std::string> whyUnkept_;
};

}  // namespace Engine
