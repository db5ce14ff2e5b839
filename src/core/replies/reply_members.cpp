#include "core/replies/reply_members.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"

namespace Zentara {
namespace {

// NaN, an infinity, or a number beyond the range of a double, in whatever letter case. One too small for a double is
// as good as 0.
bool IsImpossibleNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size()) return false;
    const bool tiny = Contains(text, "e-") || Contains(text, "E-");
    return (error == std::errc::result_out_of_range && !tiny) || (error == std::errc() && !std::isfinite(number));
}

CountMap ReadCounts(const Json& object, std::span<const std::string_view> keys) {
    CountMap counts = CountMap::Empty();
    for (const std::string_view key : keys) {
        if (const Json count = object[key]; count.IsPresent()) counts.Add(std::string(key), count.AsInt());
    }
    return counts;
}

}  // namespace

std::string TextOf(const Json& value) {
    return WithoutControls(value.AsText());
}

std::string ProseOf(const Json& value) {
    return WithoutControls(value.AsText(), "\n");
}

void Assign(NullableString& field, const Json& value) {
    field = TextOf(value);
}

void Assign(int& field, const Json& value) {
    field = value.AsInt();
}

// A catalogue holds a few values that cannot be, such as a negative eccentricity; the rest of their record is sound.
std::optional<float> KnownQuantity(const Json& value, std::string_view member, QuantityRange range) {
    if (!value.IsPresent()) return std::nullopt;
    // The tolerant reading takes what is no number for 0, and so would take these too.
    const std::string text = value.AsText();
    const double number = value.AsDouble();
    if (IsImpossibleNumber(text) || !range.Holds(number)) {
        Log(fmt::format("{} cannot be {}: it is taken as unknown", member, FirstCharacters(text, 40)));
        return std::nullopt;
    }
    if (number == 0 && range.zeroIsUnknown) return std::nullopt;
    return static_cast<float>(number);
}

float ReadQuantity(const Json& value, std::string_view member, QuantityRange range) {
    return KnownQuantity(value, member, range).value_or(0);
}

void Assign(bool& field, const Json& value) {
    field = value.AsBool();
}

const Json& RequireArray(const Json& value) {
    if (!value.IsArray()) throw JsonAccessError("Expected an array");
    return value;
}

const Json& RequireObject(const Json& value) {
    if (!value.IsObject()) throw JsonAccessError("Expected an object");
    return value;
}

CountMap ReadSystemSummary(const Json& element) {
    return ReadCounts(element["SystemSummary"], ComponentKinds);
}

CountMap ReadSpectralTypeCounts(const Json& element) {
    return ReadCounts(element["SpTypes"], SpectralTypeKeys);
}

RecordList<CatalogInfo> ReadCatalogs(const Json& element) {
    return ReadEach(element["Catalogs"], [](const Json& entry) {
        return std::make_shared<CatalogInfo>(TextOf(entry["Code"]), TextOf(entry["Designation"]));
    });
}

}  // namespace Zentara
