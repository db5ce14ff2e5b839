#pragma once

#include "core/records/structure_records.h"
#include "core/replies/reply_members.h"

namespace Zentara {

// The reply of "/GalacticStructures". A reply without any structure is an error.
RecordList<GalacticObject> ReadStructuresReply(const Json& reply);

}  // namespace Zentara
