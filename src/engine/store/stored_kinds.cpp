/*
 * Turns type tags into checks that read a value and drop it, and holds the longer Write and Read
 * bodies of the stored kinds. CheckFor takes a tag apart from the outside in and wraps the check
 * of the inner type in that of its container. IsKnownTag only asks whether such a check can be
 * built, while CheckValue runs it on a reader.
 */
#include "engine/store/stored_kinds.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>

#include "engine/store/float_text.h"
#include "engine/store/save_syntax.h"

namespace Engine {
namespace {

constexpr std::string_view ListPrefix = "List<";
constexpr std::string_view DictionaryPrefix = "Dictionary<";
constexpr char KeySeparator = ':';

// Reads one value and drops it. Empty for a tag that names no kind.
using ValueCheck = std::function<void(SaveReader&)>;

// Cuts off the prefix and the one closing bracket that belongs to it: "List<List<int>>" gives
// "List<int>". The result is a view into `tag`.
std::optional<std::string_view> Arguments(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix) || !tag.ends_with('>')) return std::nullopt;
    return tag.substr(prefix.size(), tag.size() - prefix.size() - 1);
}

ValueCheck ListCheck(ValueCheck item) {
    // An empty check passes outwards, so one unknown inner type makes the whole tag unknown.
    if (!item) return {};
    return [item = std::move(item)](SaveReader& reader) {
        if (reader.ReadNull()) return;
        reader.BeginList();
        while (reader.NextListItem()) item(reader);
        reader.EndList();
    };
}

ValueCheck DictionaryCheck(std::string_view keyTag, ValueCheck value) {
    const bool textKeys = keyTag == StoredKind<std::string>::Tag();
    // Keys are either text or int; any other key tag leaves the dictionary without a check.
    if (!value || (!textKeys && keyTag != StoredKind<int>::Tag())) return {};
    return [textKeys, value = std::move(value)](SaveReader& reader) {
        if (reader.ReadNull()) return;
        std::set<std::string> keys;
        reader.BeginObject();
        while (reader.NextEntry()) {
            const std::string key = textKeys ? std::string(reader.ReadText()) : std::to_string(reader.ReadInt());
            // Keys are compared as text, numbers in their decimal form. The typed Read of a map
            // refuses a repeated key as well.
            if (!keys.insert(key).second) reader.Fail("a dictionary holds a key twice");
            reader.Expect(':');
            value(reader);
        }
        reader.EndObject();
    };
}

template <class Number>
void CheckNumber(SaveReader& reader) {
    reader.ReadNumber<Number>();
}

void CheckDecimal(SaveReader& reader) {
    constexpr double Largest = 79228162514264337593543950335.0;
    // Written as a negated comparison so that NaN fails too, since it compares false with
    // everything. As a double the limit rounds up to 2^96.
    if (!(std::abs(reader.ReadNumber<double>()) <= Largest)) reader.Fail("a decimal out of range");
}

void CheckCharacter(SaveReader& reader) {
    const std::string_view text = reader.ReadText();
    // Counts the UTF-8 bytes that are not continuation bytes (10xxxxxx). "é" is C3 A9: C3 counts,
    // A9 does not, which makes one character.
    const auto startsCharacter = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    if (text.empty() || std::ranges::count_if(text, startsCharacter) != 1) reader.Fail("expected one character");
}

// The other scalar kinds of the format. The app stores none of them, but a file may hold them, and they are kept.
constexpr std::pair<std::string_view, void (*)(SaveReader&)> OtherScalarKinds[] = {
    {"byte", CheckNumber<std::uint8_t>},
    {"sbyte", CheckNumber<std::int8_t>},
    {"short", CheckNumber<std::int16_t>},
    {"ushort", CheckNumber<std::uint16_t>},
    {"uint", CheckNumber<std::uint32_t>},
    {"long", CheckNumber<std::int64_t>},
    {"ulong", CheckNumber<std::uint64_t>},
    {"double", CheckNumber<double>},
    {"decimal", CheckDecimal},
    {"char", CheckCharacter},
};

// Builds the check for a tag, or an empty one if any part of it is unknown. Each list or
// dictionary around a type adds one to `depth`, so a tag nested beyond MaxWrittenLevel counts as
// unknown and the recursion stays bounded.
ValueCheck CheckFor(std::string_view tag, int depth = 0) {
    if (depth > MaxWrittenLevel) return {};
    if (tag == StoredKind<std::string>::Tag()) return StoredKind<std::string>::Read;
    if (tag == StoredKind<int>::Tag()) return StoredKind<int>::Read;
    if (tag == StoredKind<float>::Tag()) return StoredKind<float>::Read;
    if (tag == StoredKind<bool>::Tag()) return StoredKind<bool>::Read;
    for (const auto& [otherTag, check] : OtherScalarKinds) {
        if (tag == otherTag) return check;
    }
    if (const auto item = Arguments(tag, ListPrefix)) return ListCheck(CheckFor(*item, depth + 1));
    if (const auto both = Arguments(tag, DictionaryPrefix)) {
        // The first colon ends the key tag, because neither key tag contains one, while the value
        // tag may: "Dictionary<int:Dictionary<string:float>>" splits into "int" and
        // "Dictionary<string:float>".
        const std::size_t separator = both->find(KeySeparator);
        if (separator == std::string_view::npos) return {};
        return DictionaryCheck(both->substr(0, separator), CheckFor(both->substr(separator + 1), depth + 1));
    }
    if (const RecordSerializer* handler = RecordSerializer::FindByTag(tag))
        return [handler](SaveReader& reader) { handler->Read(reader); };
    return {};
}

}  // namespace

std::string ListTag(std::string_view itemTag) {
    return fmt::format("{}{}>", ListPrefix, itemTag);
}

std::string DictionaryTag(std::string_view keyTag, std::string_view valueTag) {
    return fmt::format("{}{}{}{}>", DictionaryPrefix, keyTag, KeySeparator, valueTag);
}

bool IsKnownTag(std::string_view tag) {
    return CheckFor(tag) != nullptr;
}

void CheckValue(std::string_view tag, SaveReader& reader) {
    // The tag has to be one that IsKnownTag accepts: calling an empty std::function throws
    // std::bad_function_call, not a StoreError.
    CheckFor(tag)(reader);
}

void StoredKind<float>::Write(float value, SaveWriter& writer) {
    writer.WriteRaw(FloatText(value));
}

void StoredKind<NullableString>::Write(const NullableString& text, SaveWriter& writer) {
    text.IsAbsent() ? writer.WriteNull() : writer.WriteText(text);
}

NullableString StoredKind<NullableString>::Read(SaveReader& reader) {
    // Tested before the text is read, so that null comes back as Absent and stays distinct from an
    // empty string.
    if (reader.ReadNull()) return Absent;
    return reader.ReadText();
}

void StoredKind<Vec3>::Write(Vec3 vector, SaveWriter& writer) {
    writer.BeginObject();
    WriteProperty(writer, "x", vector.x);
    WriteProperty(writer, "y", vector.y);
    WriteProperty(writer, "z", vector.z);
    writer.EndObject();
}

Vec3 StoredKind<Vec3>::Read(SaveReader& reader) {
    Vec3 vector(0);
    if (reader.ReadNull()) return vector;
    reader.BeginObject();
    // Coordinates are taken by position: the names are not looked at, so the order has to be the
    // x, y, z that Write uses.
    for (float* coordinate : {&vector.x, &vector.y, &vector.z}) {
        if (!reader.NextProperty()) reader.Fail("a vector needs three coordinates");
        *coordinate = reader.ReadFloat();
    }
    reader.EndObject();
    return vector;
}

void StoredKind<std::pair<float, float>>::Write(std::pair<float, float> pair, SaveWriter& writer) {
    writer.BeginObject();
    WriteProperty(writer, "first", pair.first);
    WriteProperty(writer, "second", pair.second);
    writer.EndObject();
}

std::pair<float, float> StoredKind<std::pair<float, float>>::Read(SaveReader& reader) {
    // More lenient than the vector: a value that is no object, null included, is skipped and read
    // as {0, 0}, which leaves the reader behind it.
    if (reader.Peek() != '{') {
        reader.SkipValue();
        return {};
    }
    // Optionals tell a missing member from a stored 0. The names may come in either order and
    // unknown ones are skipped, but {first: 2} without a second gives {0, 0}, not {2, 0}.
    std::optional<float> first, second;
    reader.BeginObject();
    while (const auto name = reader.NextProperty()) {
        if (name == "first") {
            first = reader.ReadFloat();
        } else if (name == "second") {
            second = reader.ReadFloat();
        } else {
            reader.SkipValue();
        }
    }
    reader.EndObject();
    if (!first || !second) return {};
    return {*first, *second};
}

}  // namespace Engine
