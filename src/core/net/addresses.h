#pragma once

#include <string>
#include <string_view>

namespace Zentara {

// The paths of the data server.
namespace Endpoint {
inline constexpr std::string_view ObjectRecord = "/ObjectInfo2/";
inline constexpr std::string_view Sector = "/SystemsInSector2/";
inline constexpr std::string_view Statistics = "/DBStatsV2";
inline constexpr std::string_view Search = "/SearchObjects3";
inline constexpr std::string_view Nomenclators = "/Nomenclators";
inline constexpr std::string_view Structures = "/GalacticStructures";
inline constexpr std::string_view Translation = "/StringTranslation";
inline constexpr std::string_view LanguageList = "/GoogleLanguages/";
}  // namespace Endpoint

std::string ServerUri(std::string_view endpoint);
// The name stands in it as it is; GETObjectInfo escapes it.
std::string ObjectInfoUri(std::string_view name);
std::string SectorUri(int x, int y, int z);

// Letters, digits and hyphens only. Nothing else may go into an address.
bool IsLanguageCode(std::string_view text);

}  // namespace Zentara
