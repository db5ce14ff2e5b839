#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/replies/component_reply.h"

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

// The most bytes that a reply of each endpoint may have: many times the largest that the catalogue gives (noted beside
// each), yet little enough to be read and stored at once. A longer reply fails like a lost connection.
namespace ReplyCap {
// 4 kB for each component that a system may have, twice the fullest one (the largest record: 12 kB).
inline constexpr std::size_t ObjectRecord = MostComponents * std::size_t{4 << 10};
inline constexpr std::size_t Sector = 1 << 20;          // 20 kB
inline constexpr std::size_t Statistics = 256 << 10;    // 4 kB
inline constexpr std::size_t Search = 1 << 20;          // 48 kB, the 200 hits that the app asks for at most
inline constexpr std::size_t Nomenclators = 4 << 20;    // 113 kB
inline constexpr std::size_t Structures = 8 << 20;      // 293 kB
inline constexpr std::size_t Translation = 1 << 20;     // 43 kB, every text of the app at once
inline constexpr std::size_t LanguageList = 256 << 10;  // 162 bytes
inline constexpr std::size_t Encyclopedia = 1 << 20;    // an introduction, or an article's 500 other languages
}  // namespace ReplyCap

// The longest text, in bytes as written, that a reply of the data server may hold: thirty times its longest real one,
// a translated picture caption of 136 characters (a name is at most 38).
inline constexpr std::size_t LongestReplyText = 4 << 10;

std::string ServerUri(std::string_view endpoint);
// The name stands in it as it is; GETObjectInfo escapes it.
std::string ObjectInfoUri(std::string_view name);
std::string SectorUri(int x, int y, int z);

// Letters, digits and hyphens only. Nothing else may go into an address.
bool IsLanguageCode(std::string_view text);

}  // namespace Zentara
