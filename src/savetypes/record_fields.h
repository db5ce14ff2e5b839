#pragma once

#include <concepts>
#include <utility>

#include "core/records/quantities.h"
#include "engine/store/field_serializer.h"

namespace SaveTypes {

// The stored kinds that hold a record's quantities.
template <class T>
concept Quantities =
    std::same_as<T, float> || std::same_as<T, Engine::Vec3> || std::same_as<T, std::pair<float, float>>;

bool AreSound(float value, float largest);
bool AreSound(Engine::Vec3 vector, float largest);
bool AreSound(std::pair<float, float> bounds, float largest);

// One stored property of a record, under the member's own name. A quantity that the record could not have come to
// hold, such as the infinity that an older build could write, makes the record unreadable like any damage, so that
// the app fetches it again or falls back on its packed data. The store's own floats stay free to be any float.
template <class Record, class T>
Engine::StoredField<Record> RecordField(std::string_view name, T Record::*member,
                                        float largest = Zentara::LargestQuantity) {
    if constexpr (Quantities<T>) {
        const auto write = [member](const Record& record, Engine::SaveWriter& writer) {
            Engine::StoredKind<T>::Write(record.*member, writer);
        };
        const auto read = [member, largest](Record& record, Engine::SaveReader& reader) {
            record.*member = Engine::StoredKind<T>::Read(reader);
            if (!AreSound(record.*member, largest))
                reader.Fail("a quantity that is not finite or out of all proportion");
        };
        return {name, write, read};
    } else {
        return {name, member};
    }
}

// In a record handler's list: the member of this name.
#define RECORD_FIELD(member) RecordField<Record>(#member, &Record::member)

}  // namespace SaveTypes
