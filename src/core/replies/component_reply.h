#pragma once

#include "core/replies/reply_members.h"

namespace Zentara {

enum class ComponentSource {
    // Has "Catalogs"; its peculiarities are objects with a "Code" under "Photometry".
    Server,
    // Has no catalogue designations; its peculiarities are plain texts at the component's top level.
    OfflineResource,
};

// The most components, of every level, that one system may have. The catalogue's largest, the Solar System, has 37;
// a system of many more is no system but a reply that would take minutes to build and swell the save file.
inline constexpr int MostComponents = 1000;

// The trees of an array of components; a missing array gives none. More than MostComponents is an error.
RecordList<SystemComponent> ReadComponents(const Json& components, ComponentSource source = ComponentSource::Server);

}  // namespace Zentara
