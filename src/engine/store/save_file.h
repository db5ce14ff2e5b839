#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/file_commit.h"
#include "engine/store/stored_kinds.h"
#include "engine/store/watched_document.h"

namespace Engine {

// What a file does when storage refuses to read or write it.
enum class OnStorageFailure {
    Throw,
    // Goes on with its values in memory, where saves keep changing them, and leaves the file alone from then on.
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

    // Why a file that goes on in memory no longer is kept on storage; none while it is.
    const std::optional<std::string>& WhyUnkept() const { return whyUnkept_; }

private:
    // Null when the file does not exist.
    const SaveDocument* Current() const;
    const SaveDocument& Existing() const;
    void Salvage();
    bool GoesOnAfter(const StoreError& error) const;
    void GoOnInMemory(SaveDocument document, const std::string& why) const;
    void Rewrite(std::string_view key, const std::optional<SaveDocument::NewEntry>& entry);
    void RequireWritable() const;

    std::filesystem::path path_;
    Durability durability_;
    const CommitSteps* steps_;
    OnStorageFailure onFailure_;
    bool readOnly_ = false;
    mutable WatchedDocument document_;
    // In use once storage has failed a file that goes on in memory.
    mutable std::optional<SaveDocument> unkept_;
    mutable std::optional<std::string> whyUnkept_;
};

}  // namespace Engine
