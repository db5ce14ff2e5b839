#pragma once

#include <string>
#include <vector>

// The English text tables of the two current scenes. The positions have names in core/globals/text_indexes.h.
namespace Zentara::Scenes {

using TextTable = std::vector<std::string>;

// The entries that mean the same in both scenes; the others are blank here.
TextTable SharedOtherStrings();
TextTable GalaxyOtherStrings();
TextTable SystemOtherStrings();

TextTable LoadingTips();
TextTable DiscoveryTips();

}  // namespace Zentara::Scenes
