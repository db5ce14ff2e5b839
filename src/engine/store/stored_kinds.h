/*
 * Maps C++ types to their stored form at compile time, through specializations of StoredKind.
 * Lists, maps and record pointers delegate to the kinds of what they contain, so nested types
 * resolve by themselves. A type's Tag, Write and Read have to agree, since CheckValue goes by the
 * tag alone when it checks what Write produced.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/nullable.h"
#include "engine/store/record_serializer.h"

namespace Engine {

// How values of type T are stored: Write, Read and, for those that can stand under a key, the type Tag.
template <class T>
struct StoredKind;

// Nests as the types do: "int" gives "List<int>", and that in turn "List<List<int>>".
std::string ListTag(std::string_view itemTag);
// "string" and "int" give "Dictionary<string:int>".
std::string DictionaryTag(std::string_view keyTag, std::string_view valueTag);
bool IsKnownTag(std::string_view tag);
// Reads a value of a known tag and drops it, failing wherever a load would.
void CheckValue(std::string_view tag, SaveReader& reader);

// T is deduced from the value. The primary template is only declared, so a type without a
// specialization does not compile.
template <class T>
void WriteProperty(SaveWriter& writer, std::string_view name, const T& value) {
    if (writer.BeginProperty(name)) StoredKind<T>::Write(value, writer);
}

template <>
struct StoredKind<int> {
    static std::string Tag() { return "int"; }
    static void Write(int value, SaveWriter& writer) { writer.WriteRaw(std::to_string(value)); }
    static int Read(SaveReader& reader) { return reader.ReadInt(); }
};

template <>
struct StoredKind<float> {
    static std::string Tag() { return "float"; }
    static void Write(float value, SaveWriter& writer);
    static float Read(SaveReader& reader) { return reader.ReadFloat(); }
};

template <>
struct StoredKind<bool> {
    static std::string Tag() { return "bool"; }
    static void Write(bool value, SaveWriter& writer) { writer.WriteRaw(value ? "true" : "false"); }
    static bool Read(SaveReader& reader) { return reader.ReadBool(); }
};

// The plain string and vector share their tags with the nullable ones, and read a null as empty.
template <>
struct StoredKind<std::string> {
    static std::string Tag() { return "string"; }
    static void Write(std::string_view text, SaveWriter& writer) { writer.WriteText(text); }
    static std::string Read(SaveReader& reader) { return reader.ReadNull() ? "" : std::string(reader.ReadText()); }
};

// Inherits the tag and hides the base's Write and Read. Both kinds thus accept each other's data,
// but only this one brings a null back as Absent.
template <>
struct StoredKind<NullableString> : StoredKind<std::string> {
    static void Write(const NullableString& text, SaveWriter& writer);
    static NullableString Read(SaveReader& reader);
};

// Has no Tag, so it can be a property or an item but cannot stand under a key itself. A vector of
// these can still be written and read, as long as nobody asks for its Tag.
template <>
struct StoredKind<Vec3> {
    static void Write(Vec3 vector, SaveWriter& writer);
    static Vec3 Read(SaveReader& reader);
};

template <>
struct StoredKind<std::pair<float, float>> {
    static void Write(std::pair<float, float> pair, SaveWriter& writer);
    static std::pair<float, float> Read(SaveReader& reader);
};

template <class Record>
struct StoredKind<std::shared_ptr<Record>> {
    static std::string Tag() { return Handler().Tag(); }
    static void Write(const std::shared_ptr<Record>& record, SaveWriter& writer) { Handler().Write(record, writer); }
    static std::shared_ptr<Record> Read(SaveReader& reader) { return Handler().Read(reader).template As<Record>(); }
    // Looks the handler up by the pointer's static type. A pointer to a base class therefore uses
    // the base's handler, whatever the object it points to really is.
    static const RecordSerializer& Handler() { return RecordSerializer::For(typeid(Record)); }
};

template <class Item>
struct StoredKind<std::vector<Item>> {
    static std::string Tag() { return ListTag(StoredKind<Item>::Tag()); }

    static void Write(const std::vector<Item>& items, SaveWriter& writer) {
        writer.BeginList();
        for (const Item& item : items) {
            writer.BeginItem();
            StoredKind<Item>::Write(item, writer);
        }
        writer.EndList();
    }

    static std::vector<Item> Read(SaveReader& reader) {
        std::vector<Item> items;
        // For the plain vector null and an empty list are the same. The nullable list tests for
        // null before it calls this.
        if (reader.ReadNull()) return items;
        reader.BeginList();
        while (reader.NextListItem()) items.push_back(StoredKind<Item>::Read(reader));
        reader.EndList();
        return items;
    }
};

template <class Item>
struct StoredKind<NullableList<Item>> : StoredKind<std::vector<Item>> {
    using Plain = StoredKind<std::vector<Item>>;

    static void Write(const NullableList<Item>& items, SaveWriter& writer) {
        items.IsAbsent() ? writer.WriteNull() : Plain::Write(items, writer);
    }

    static NullableList<Item> Read(SaveReader& reader) {
        // Has to come before Plain::Read, which would consume the null itself and return an empty
        // list instead of Absent.
        if (reader.ReadNull()) return Absent;
        return Plain::Read(reader);
    }
};

template <class Key, class Value>
struct StoredKind<NullableMap<Key, Value>> {
    using Map = NullableMap<Key, Value>;

    static std::string Tag() { return DictionaryTag(StoredKind<Key>::Tag(), StoredKind<Value>::Tag()); }

    static void Write(const Map& map, SaveWriter& writer) {
        // Absent becomes null, while a map without entries becomes an empty object, so Read can
        // tell the two apart.
        if (map.IsAbsent()) return writer.WriteNull();
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.BeginItem();
            // The key goes out as a value of its own kind, so an int key is bare digits and not a
            // property name. That is why BeginItem and a hand-written colon stand here in place of
            // BeginProperty.
            StoredKind<Key>::Write(key, writer);
            writer.WriteRaw(":");
            StoredKind<Value>::Write(value, writer);
        }
        writer.EndObject();
    }

    static Map Read(SaveReader& reader) {
        if (reader.ReadNull()) return Absent;
        Map map = Map::Empty();
        reader.BeginObject();
        while (reader.NextEntry()) {
            // Tested before the key's own Read, which for a plain string would turn null into an
            // empty key.
            if (reader.ReadNull()) reader.Fail("a dictionary key is null");
            const Key key = StoredKind<Key>::Read(reader);
            // Without this test the assignment below would silently replace the earlier value.
            if (map.contains(key)) reader.Fail("a dictionary holds a key twice");
            reader.Expect(':');
            map[key] = StoredKind<Value>::Read(reader);
        }
        reader.EndObject();
        return map;
    }
};

}  // namespace Engine
