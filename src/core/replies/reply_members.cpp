#include "core/replies/reply_members.h"

#include <charconv>

#include "engine/base/strings.h"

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

void Assign(NullableString& field, const Json& value) {
    field = value.AsText();
}

void Assign(int& field, const Json& value) {
    field = value.AsInt();
}

float ReadQuantity(const Json& value, QuantityRange range) {
    // The tolerant reading takes what is no number for 0, and so would take these too.
    const std::string text = value.AsText();
    if (IsImpossibleNumber(text)) throw ReplyError("A number cannot be: " + text);
    const double number = value.AsDouble();
    if (!range.Holds(number)) throw ReplyError("A number is out of all proportion: " + text);
    return static_cast<float>(number);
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
        return std::make_shared<CatalogInfo>(entry["Code"].AsText(), entry["Designation"].AsText());
    });
}

}  // namespace Zentara
