#pragma once

#include <span>
#include <type_traits>
#include <variant>

#include "core/records/quantities.h"
#include "core/records/system_records.h"
#include "engine/json/json.h"

// What the reply readers share. They throw when a reply cannot be read, and change nothing.
namespace Zentara {

// A reply that is JSON but does not hold what it must.
struct ReplyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where one field of a record comes from: the member `name` of the element, or of its object `group`.
template <class Record>
struct ReplyMember {
    std::string_view group;
    std::string_view name;
    std::variant<NullableString Record::*, int Record::*, float Record::*, bool Record::*> field;
    // Of a float: a value outside is unknown.
    QuantityRange range = AnySign;
};

// A number, or none when it is unknown: missing or null, a zero that `range` takes for no measurement, or a number
// that cannot be, outside `range` or not a number at all (NaN, an infinity, or beyond a double), however it is
// written. The log names such a number, as the value of `member`.
std::optional<float> KnownQuantity(const Json& value, std::string_view member, QuantityRange range = AnySign);
// The same, with 0 for an unknown number, as the tolerant reading has it for a missing one.
float ReadQuantity(const Json& value, std::string_view member, QuantityRange range = AnySign);

// A text of a reply without its control characters, which belong in no name or caption, and which a server may send
// to work a terminal.
std::string TextOf(const Json& value);
// The same, but for its line breaks, as between the paragraphs of an article or the lines of a label.
std::string ProseOf(const Json& value);

void Assign(NullableString& field, const Json& value);
void Assign(int& field, const Json& value);
void Assign(bool& field, const Json& value);

// What a member that is missing or null does to its field.
enum class WhenAbsent { ReadAsEmpty, KeepField };

// A later row wins over an earlier one for the same field.
template <class Record, std::size_t Rows>
void ReadMembers(const Json& element, const ReplyMember<Record> (&table)[Rows], WhenAbsent whenAbsent, Record& record) {
    for (const ReplyMember<Record>& row : table) {
        const Json value = (row.group.empty() ? element : element[row.group])[row.name];
        if (whenAbsent == WhenAbsent::KeepField && !value.IsPresent()) continue;
        std::visit(
            [&](auto field) {
                if constexpr (std::is_same_v<decltype(field), float Record::*>) {
                    const std::optional<float> quantity = KnownQuantity(value, row.name, row.range);
                    if (quantity || whenAbsent == WhenAbsent::ReadAsEmpty) record.*field = quantity.value_or(0);
                } else {
                    Assign(record.*field, value);
                }
            },
            row.field);
    }
}

// One item for each element of the array; a missing array gives none.
template <class ReadItem>
auto ReadEach(const Json& array, ReadItem readItem) {
    std::vector<decltype(readItem(array))> items;
    for (const Json& element : array.Elements()) items.push_back(readItem(element));
    return items;
}

// The value itself; a JsonAccessError when it is of another kind, missing or null.
const Json& RequireArray(const Json& value);
const Json& RequireObject(const Json& value);

// The element's "SystemSummary" and "SpTypes": the known keys that are present, in their fixed order.
CountMap ReadSystemSummary(const Json& element);
CountMap ReadSpectralTypeCounts(const Json& element);
RecordList<CatalogInfo> ReadCatalogs(const Json& element);

}  // namespace Zentara
