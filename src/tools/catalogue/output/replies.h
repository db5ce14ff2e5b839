#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/catalogue/structures/structures.h"
#include "tools/catalogue/systems/figure_stars.h"
#include "tools/catalogue/systems/star_system.h"

// The catalogue as the JSON texts that the app reads.
namespace Zentara::Catalogue {

// The server's replies and the packer's input list spectral peculiarities differently, and only the first has
// designations.
enum class Reader { App, Packer };

// An object with all that is said of a system as a whole: name, sector, position, type, counts and orbit.
std::string SummaryJson(const StarSystem& system);
// The array of its top-level components.
std::string ComponentsJson(const StarSystem& system, Reader reader, const Vocabulary& words);

std::string StructureJson(const Structure& structure);

// Each entry's subtype and text.
std::vector<std::pair<std::string, std::string>> NomenclatorsJson(const std::filesystem::path& data,
                                                                  const Vocabulary& words, const FigureStars& stars);

std::string StatisticsJson(const std::filesystem::path& data, const Vocabulary& words,
                           const std::vector<StarSystem>& systems, const std::vector<Structure>& structures);

}  // namespace Zentara::Catalogue
