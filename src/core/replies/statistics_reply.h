#pragma once

#include "core/records/small_records.h"
#include "core/replies/reply_members.h"

// The reply of "/DBStatsV2" to an empty form.
namespace Zentara {

// The catalogue's size, and the versions of the data that the app caches.
struct CatalogueTotals {
    int objects = 0;
    int sectors = 0;
    int structuresVersion = 0;
    int nomenclatorVersion = 0;
};
CatalogueTotals ReadCatalogueTotals(const Json& reply);

// The rows of the group `name` under their display names; with a subcategory, the sub-rows of that row as they are.
RecordList<DBStats> GetMainType(std::string_view name, const NullableString& subcategory, const Json& reply);

}  // namespace Zentara
