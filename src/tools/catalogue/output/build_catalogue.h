#pragma once

#include <cstddef>
#include <filesystem>

namespace Zentara::Catalogue {

// The sectors that reach this close to the Sun are packed with the app.
inline constexpr double PackedRadiusPc = 50;

// Turns the tables below `data` into the server's file and the packer's four JSON texts, all in `output`.
// Returns the number of systems.
std::size_t BuildCatalogue(const std::filesystem::path& data, const std::filesystem::path& output);

}  // namespace Zentara::Catalogue
