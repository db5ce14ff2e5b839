/*
 * Builds a child marker from its values, moving the strings and checking nothing.
 */
#include "core/records/structure_records.h"

namespace Zentara {

ChildrenInfo::ChildrenInfo(int oid, NullableString name, NullableString color, float radius, Vec3 position)
    : OID(oid), NAME(std::move(name)), COLOR(std::move(color)), RADIUS(radius), POSITION(position) {}

}  // namespace Zentara
