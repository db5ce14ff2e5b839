#pragma once

#include "core/records/records.h"

// The legacy info panel's facts, as blocks of text. `words` is a legacy scene's OtherStrings.
namespace Zentara {

using LegacyWords = std::vector<std::string>;

std::string SystemFactText(const ObjectInfo& system, const LegacyWords& words);
std::string ComponentFactText(const SystemComponent& body, const LegacyWords& words);
std::string StructureFactText(const GalacticObject& structure, const RecordList<GalaxyType>& galaxyTypes,
                              const std::string& language, const LegacyWords& words);

}  // namespace Zentara
