#pragma once

#include "core/records/structure_records.h"

// The names and types by which the galaxy scenes know structures.
namespace Zentara::GalaxyScene {

using StructureRef = std::shared_ptr<GalacticObject>;

namespace StructureType {
inline constexpr const char* Region = "Region";
inline constexpr const char* Satellite = "Satellite Galaxy";
inline constexpr const char* OpenCluster = "Open cluster";
inline constexpr const char* GlobularCluster = "Globular cluster";
}  // namespace StructureType

namespace KnownName {
// The galaxy view's title, and the name of the record behind it.
inline constexpr const char* MilkyWayTitle = "Milky Way galaxy";
inline constexpr const char* MilkyWay = "Milky Way Galaxy";
inline constexpr const char* SolarSystem = "The Solar System";
inline constexpr const char* GalacticCenter = "Galactic Center";
inline constexpr const char* OrionArm = "Orion Arm";
inline constexpr const char* SunMarker = "SolLocation";
}  // namespace KnownName

namespace PinIcon {
inline constexpr const char* Galaxy = "nebula, galaxy, universe, astronomy";
inline constexpr const char* OpenCluster = "OpenCluster";
inline constexpr const char* GlobularCluster = "gcluster";
inline constexpr const char* Nebula = "nebula";
inline constexpr const char* Star = "singleStar";
}  // namespace PinIcon

// The children of the galaxy root. Those after them belong to the galaxy view.
namespace GalaxyChild {
inline constexpr int MilkyWay = 0, CenterCloseUp = 1, ClusterCloseUp = 2;
}

// The scale of the galaxy's and the map's roots before the user zooms.
inline constexpr float NormalScale = 0.03f;
// That of a close-up within the galaxy root.
inline constexpr float CloseUpScale = 0.1f;

// Whether the galaxy view shows it, and not the map of the Orion arm.
inline bool IsInGalaxyView(const GalacticObject& structure) {
    return structure.TYPE == StructureType::Satellite || structure.TYPE == StructureType::Region;
}

// One of words, as against a catalogue number.
inline bool HasProperName(const GalacticObject& structure) {
    return structure.NAME.find_first_of("0123456789") == std::string::npos;
}

inline bool IsDwarfElliptical(const GalacticObject& structure) {
    const std::string& code = structure.GALAXYTYPE;
    return code.size() == 3 && code.starts_with("dE") && code[2] >= '0' && code[2] <= '4';
}

inline const std::string& DisplayName(const GalacticObject& structure) {
    return structure.TRANSLATED_NAME.IsAbsent() ? structure.NAME : structure.TRANSLATED_NAME;
}

}  // namespace Zentara::GalaxyScene
