#pragma once

#include <glm/ext/vector_int3.hpp>

#include "core/records/records.h"
#include "engine/ui/text.h"

// What the sector view and the legacy sector work out from a sector's records.
namespace Zentara::SectorScene {

using SectorIndex = glm::ivec3;

inline constexpr float SectorParsecs = 10;
inline constexpr float MetresPerParsec = 5e11f;
// A count comes from outside, and must not be able to flood the view.
inline constexpr int MostIconsOfAKind = 16;

// Parsecs from the sector's origin along the scene's axes, where the catalogue's Z is up.
Vec3 OffsetInSector(const Systems& system, SectorIndex sector);

// Fills the six labels +X, -X, +Y, -Y, +Z, -Z.
void ShowNeighbours(const std::vector<Ref<Text>>& directions, SectorIndex sector);

// False for a mere catalogue number.
bool IsFamiliarName(std::string_view name);

// The spectral class that stands for a key of SPTYPES.
std::string ClassCodeOf(const std::string& key);

// One icon of a system in the sector view.
struct SystemIcon {
    // Of SPTYPES, or "Black Hole", "Pulsar" or "Magnetar".
    std::string key;
    Color color = Colors::White;

    bool operator==(const SystemIcon&) const = default;
};
// The main icon first; none when nothing is known of the system.
std::vector<SystemIcon> IconsOf(const Systems& system);

}  // namespace Zentara::SectorScene
