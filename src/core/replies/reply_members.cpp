#include "core/replies/reply_members.h"

namespace Zentara {
namespace {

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

float ReadQuantity(const Json& value, float largest) {
    const double number = value.AsDouble();
    if (!IsSoundQuantity(number, largest)) throw ReplyError("A number is out of all proportion: " + value.AsText());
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
