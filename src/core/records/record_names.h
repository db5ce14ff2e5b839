#pragma once

#include <string>
#include <string_view>

#include "core/records/system_records.h"

// Names are the join key between records, requests, targets and labels. They match letter for letter.
namespace Zentara {

inline constexpr std::string_view SolarSystemName = "The Solar System";

// A designation as it is written and asked for: "HD 48915", or a proper name ("NAME") alone.
std::string DesignationName(const CatalogInfo& designation);

// Whether the record is of what `name` names: the record itself, one of its components at any level, or one of
// their designations.
bool Describes(const ObjectInfo& record, std::string_view name);

// How many components the tree has, at every level.
int CountComponents(const RecordList<SystemComponent>& tree);

}  // namespace Zentara
