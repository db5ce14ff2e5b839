#pragma once

#include "core/replies/reply_members.h"

namespace Zentara {

enum class ComponentSource {
    // Has "Catalogs"; its peculiarities are objects with a "Code" under "Photometry".
    Server,
    // Has no catalogue designations; its peculiarities are plain texts at the component's top level.
    OfflineResource,
};

// The trees of an array of components; a missing array gives none.
RecordList<SystemComponent> ReadComponents(const Json& components, ComponentSource source = ComponentSource::Server);

}  // namespace Zentara
