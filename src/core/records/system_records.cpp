/*
 * Builds small system records from their parts, handing texts, maps and lists on to the fields
 * with std::move.
 */
#include "core/records/system_records.h"

namespace Zentara {

CatalogInfo::CatalogInfo(NullableString cat, NullableString designation)
    : CAT(std::move(cat)), DESIGNATION(std::move(designation)) {}

// The parameters do not follow the field order. Both maps are CountMap, so swapping syssummary and
// sptypes would still compile.
Systems::Systems(float x, float y, float z, float distance, NullableString name, CountMap syssummary, CountMap sptypes,
                 NullableString systemtype)
    : X(x),
      Y(y),
      Z(z),
      DISTANCE_PC(distance),
      NAME(std::move(name)),
      SYSTEMTYPE(std::move(systemtype)),
      SYSTEMSUMMARY(std::move(syssummary)),
      SPTYPES(std::move(sptypes)) {}

// The object's own name comes before its system's; both have the same type.
SearchResults::SearchResults(NullableString name, NullableString systemName, float distance_pc, int secx, int secy,
                             int secz, CountMap systemSummary, NullableList<std::string> spTypes)
    : NAME(std::move(name)),
      SYSTEMNAME(std::move(systemName)),
      DISTANCE_PC(distance_pc),
      SECX(secx),
      SECY(secy),
      SECZ(secz),
      SYSTEMSUMMARY(std::move(systemSummary)),
      SPTYPES(std::move(spTypes)) {}

}  // namespace Zentara
