#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/nullable.h"

namespace Zentara {

using namespace Engine;

// Records are shared: a change made through one list is seen through every other.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;
template <class Record>
using NullableRecords = NullableList<std::shared_ptr<Record>>;

using CountMap = NullableMap<std::string, int>;
using TextMap = NullableMap<std::string, NullableString>;

// The wide records are filled by field name: NewRecord(ObjectInfo{.NAME = "Sirius", .DISTANCE_PC = 2.64f}).
template <class Record>
std::shared_ptr<Record> NewRecord(Record fields) {
    return std::make_shared<Record>(std::move(fields));
}

}  // namespace Zentara
