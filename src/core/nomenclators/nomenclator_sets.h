#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zentara {

// The subtypes of "S1Nom", "S2Nom", "S3Nom", "VantorNom" or "OLDNom"; none for any other name.
std::vector<std::string> NomenclatorSet(std::string_view name);

}  // namespace Zentara
