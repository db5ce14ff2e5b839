/*
 * Turns the text of a save file into an index of byte ranges, and builds changed documents by
 * copying those ranges as raw text. Construction stores damage as a message instead of throwing
 * it; lookups throw it later, when it bears on what was asked. Reading an entry starts a fresh
 * SaveReader at its range, so the ranges must belong to the present text_. Rewriting and salvaging
 * both go through Copy, which writes a new text, indexes it in the same pass and leaves this
 * document as it was.
 */
#include "engine/store/save_document.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/store/save_syntax.h"
#include "engine/store/stored_kinds.h"

namespace Engine {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void FailIfDamaged(const std::string& damage) {
    if (!damage.empty()) throw StoreError(StoreFailure::Format, damage);
}

}  // namespace

SaveDocument::SaveDocument(std::string text) : text_(std::move(text)) {
    try {
        IndexEntries();
    } catch (const StoreError& error) {
        damage_ = error.what();
    }
}

SaveDocument SaveDocument::Unreadable(std::string why) {
    SaveDocument document;
    // Unlike any text read, so that a file read later is always taken in.
    document.text_.clear();
    document.damage_ = std::move(why);
    return document;
}

void SaveDocument::IndexEntries() {
    SaveReader reader(text_, text_.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    reader.BeginObject();
    while (const auto key = reader.NextProperty()) {
        Entry& entry = entries_.emplace_back(Entry{.key = std::string(*key)});
        const SaveReader beforeEntry = reader;
        try {
            IndexEntry(entry, reader);
        } catch (const StoreError& error) {
            // The keys behind a malformed entry can still be found, as long as its brackets match.
            entry.damage = error.what();
            hasDamagedEntry_ = true;
            // The copy brings back the nesting level and comma state as well as the position, so
            // the scan goes on as if the entry had not been tried. If SkipValue fails too, the
            // error ends the index and becomes damage_, while the entries found so far remain.
            reader = beforeEntry;
            reader.SkipValue();
        }
    }
}

void SaveDocument::IndexEntry(Entry& entry, SaveReader& reader) const {
    reader.BeginObject();
    entry.tag = reader.ReadTypeTag().value_or("");
    if (reader.NextProperty() != ValueProperty) reader.Fail("expected the entry's value");
    // Peek moves past blanks, so the range starts at the value itself. In
    // {"a":{"__type":"int","value":7}} it runs from 29 to 30, the 7 alone.
    reader.Peek();
    entry.valueBegin = reader.Position();
    reader.SkipValue();
    entry.valueEnd = reader.Position();
    reader.EndObject();
}

const SaveDocument::Entry* SaveDocument::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.key == key) return &entry;
    }
    // A key that was not found may stand behind the damage, so its absence cannot be told.
    // Contains throws here too.
    FailIfDamaged(damage_);
    return nullptr;
}

void SaveDocument::Read(std::string_view key, std::string_view tag,
                        const std::function<void(SaveReader&)>& read) const {
    const Entry* entry = Find(key);
    if (!entry) throw StoreError(StoreFailure::KeyNotFound, fmt::format("The key \"{}\" is not stored", key));
    FailIfDamaged(entry->damage);
    if (entry->tag != tag)
        throw StoreError(StoreFailure::TypeMismatch,
                         fmt::format("\"{}\" holds a \"{}\", not a \"{}\"", key, entry->tag, tag));
    ReadEntry(*entry, read);
}

void SaveDocument::ReadEntry(const Entry& entry, const std::function<void(SaveReader&)>& read) const {
    SaveReader reader(text_, entry.valueBegin);
    read(reader);
    // A damaged value can read as sound by running on past its end, which would not hold once it stood elsewhere.
    SaveReader end(text_, entry.valueEnd);
    // Both step over blanks before they are compared: for a 7 followed by a blank, valueEnd stands
    // right behind the 7, while reading the number stops behind the blank.
    end.Peek();
    reader.Peek();
    if (reader.Position() != end.Position()) reader.Fail("the value runs on past its entry");
    reader.Expect('}');
}

bool SaveDocument::Loads(const Entry& entry) const {
    if (!entry.damage.empty() || !IsKnownTag(entry.tag)) return false;
    try {
        ReadEntry(entry, [&](SaveReader& reader) { CheckValue(entry.tag, reader); });
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

SaveDocument SaveDocument::Rewritten(std::string_view key, const std::optional<NewEntry>& entry) const {
    FailIfDamaged(damage_);
    return Copy(key, entry, [&](const Entry& old) {
        // Tested before the damage, so that a damaged entry can itself be deleted, while damage in
        // another entry to be copied stops the rewrite.
        if (old.key == key) return false;
        FailIfDamaged(old.damage);
        return IsKnownTag(old.tag);
    });
}

std::optional<SaveDocument::NewEntry> SaveDocument::CopiedEntry(std::string_view key) const {
    const Entry* entry = Find(key);
    if (!entry) return std::nullopt;
    // The returned function owns the value's text and can thus outlive this document, as
    // SaveFile's pending changes need.
    std::string value = text_.substr(entry->valueBegin, entry->valueEnd - entry->valueBegin);
    return NewEntry{entry->tag, [value = std::move(value)](SaveWriter& out) { out.WriteRaw(value); }};
}

std::optional<SaveDocument> SaveDocument::Salvaged() const {
    const auto loads = [this](const Entry& entry) { return Loads(entry); };
    if (damage_.empty() && std::all_of(entries_.begin(), entries_.end(), loads)) return std::nullopt;
    return Copy("", std::nullopt, loads);
}

SaveDocument SaveDocument::Copy(std::string_view key, const std::optional<NewEntry>& first,
                                const std::function<bool(const Entry&)>& keep) const {
    constexpr std::size_t RoomForSmallValue = 4096;
    SaveDocument copy;
    SaveWriter writer;
    writer.Reserve(text_.size() + RoomForSmallValue);
    writer.BeginObject();
    if (first) copy.Append(key, *first, writer);
    for (const Entry& old : entries_) {
        // Of duplicate keys the first one kept wins. A new entry is written before the loop, so it
        // displaces the old one of its key.
        if (copy.Contains(old.key) || !keep(old)) continue;
        const auto value = std::string_view(text_).substr(old.valueBegin, old.valueEnd - old.valueBegin);
        copy.Append(old.key, {old.tag, [value](SaveWriter& out) { out.WriteRaw(value); }}, writer);
    }
    writer.EndObject();
    copy.text_ = writer.TakeText();
    return copy;
}

// Indexes the entry as it is written, which spares a save the scan of its own text.
void SaveDocument::Append(std::string_view key, const NewEntry& entry, SaveWriter& writer) {
    if (!writer.BeginProperty(key)) return;
    writer.BeginObject();
    // The tag goes first because ReadTypeTag accepts it in no other place.
    WriteProperty(writer, TypeProperty, entry.tag);
    if (writer.BeginProperty(ValueProperty)) {
        const std::size_t begin = writer.Position();
        entry.write(writer);
        // The offsets count from the start of the writer's text, so they hold once Copy moves that
        // text into text_.
        entries_.push_back({std::string(key), entry.tag, begin, writer.Position()});
    }
    writer.EndObject();
}

}  // namespace Engine
