/*
 * Matches a name against a record by walking its designations and its component tree. Describes
 * starts with the record's own name and goes down the tree last, stopping at the first match.
 */
#include "core/records/record_names.h"

#include <algorithm>

namespace Zentara {
namespace {

bool AnyDesignationIs(const RecordList<CatalogInfo>& designations, std::string_view name) {
    return std::ranges::any_of(designations, [name](const auto& entry) { return DesignationName(*entry) == name; });
}

// Depth first: each component is tried before its children, and an empty list ends the recursion
// with false.
bool AnyComponentIs(const RecordList<SystemComponent>& tree, std::string_view name) {
    return std::ranges::any_of(tree, [name](const auto& component) {
        return component->NAME == name || AnyDesignationIs(component->CATALOGS, name) ||
               AnyComponentIs(component->CHILDREN, name);
    });
}

}  // namespace

std::string DesignationName(const CatalogInfo& designation) {
    return (designation.CAT == "NAME" ? "" : designation.CAT + " ") + designation.DESIGNATION;
}

bool Describes(const ObjectInfo& record, std::string_view name) {
    return record.NAME == name || AnyDesignationIs(record.CATALOGS, name) || AnyComponentIs(record.COMPONENT, name);
}

int CountComponents(const RecordList<SystemComponent>& tree) {
    int count = 0;
    // A star with two planets, one of which has a moon, gives 1 + (1 + 1) + 1 = 4.
    for (const auto& component : tree) count += 1 + CountComponents(component->CHILDREN);
    return count;
}

}  // namespace Zentara
