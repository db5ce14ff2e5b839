#pragma once

#include "core/replies/component_reply.h"

namespace Zentara {

// The reply of "/ObjectInfo2/": its last element. A reply without one is an error.
std::shared_ptr<ObjectInfo> ReadObjectReply(const Json& reply);
// One system's name, type, counts, orbit and components, without its position.
std::shared_ptr<ObjectInfo> ReadSystemTree(const Json& element, ComponentSource source);

// The reply of "/SystemsInSector2/".
RecordList<Systems> ReadSectorReply(const Json& reply);
// One element of that reply as the packed sector files hold it: name, type, counts and position.
std::shared_ptr<ObjectInfo> ReadSectorSystem(const Json& element);
std::shared_ptr<Systems> ToSectorEntry(const ObjectInfo& system);

// The hit count of a search that the server is still counting.
inline constexpr int PendingCount = -1;

// The reply of "/SearchObjects3".
struct SearchPage {
    RecordList<SearchResults> hits;
    std::string query;  // by which the server knows this search
    int count = 0;      // of all pages
};
SearchPage ReadSearchReply(const Json& reply);

}  // namespace Zentara
