#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/save_reader.h"
#include "engine/store/save_writer.h"

namespace Engine {

// The text of one save file, with an index of the entries that stand before any damage.
class SaveDocument {
public:
    // The key and value that a rewrite puts first.
    struct NewEntry {
        std::string tag;
        std::function<void(SaveWriter&)> write;
    };

    // A file that holds no key.
    SaveDocument() : text_("{\n}") {}
    explicit SaveDocument(std::string text);
    // A file that cannot be read at all, for the reason given; it holds no entry.
    static SaveDocument Unreadable(std::string why);

    const std::string& Text() const { return text_; }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Hands `read` a reader that stands before the key's value.
    void Read(std::string_view key, std::string_view tag, const std::function<void(SaveReader&)>& read) const;

    // This document with `key` replaced, or deleted when there is no new entry. Other values are copied as raw text.
    SaveDocument Rewritten(std::string_view key, const std::optional<NewEntry>& entry) const;
    // The entry of `key` as it stands here, to be put into another document; none when there is no such key.
    std::optional<NewEntry> CopiedEntry(std::string_view key) const;
    // None when every entry loads; else a document of those that do.
    std::optional<SaveDocument> Salvaged() const;
    // Whether some key cannot be found, looked up or copied, as another program's half-written file has it. Cheaper
    // to tell than whether Salvaged() would give a document.
    bool IsDamaged() const { return hasDamagedEntry_ || !damage_.empty(); }

private:
    struct Entry {
        std::string key;
        std::string tag;  // empty when it has none
        std::size_t valueBegin = 0;
        std::size_t valueEnd = 0;
        std::string damage;  // why it cannot be read; empty when it can
    };

    void IndexEntries();
    void IndexEntry(Entry& entry, SaveReader& reader) const;
    const Entry* Find(std::string_view key) const;
    void ReadEntry(const Entry& entry, const std::function<void(SaveReader&)>& read) const;
    bool Loads(const Entry& entry) const;
    SaveDocument Copy(std::string_view key, const std::optional<NewEntry>& first,
                      const std::function<bool(const Entry&)>& keep) const;
    void Append(std::string_view key, const NewEntry& entry, SaveWriter& writer);

    std::string text_;
    std::vector<Entry> entries_;
    std::string damage_;  // why the index ends before the file does
    bool hasDamagedEntry_ = false;
};

}  // namespace Engine
