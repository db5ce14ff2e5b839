#pragma once

#include <filesystem>
#include <vector>

#include "tools/catalogue/systems/sources.h"

namespace Zentara::Catalogue {

// The systems written by hand in the files of `folder`, each a star or a mass centre with the system's name.
// The bodies that they refer to are taken out of `sources`.
std::vector<Body> ReadDescribedSystems(const std::filesystem::path& folder, Sources& sources);

}  // namespace Zentara::Catalogue
