#pragma once

#include "info/panel/fact_rows.h"

namespace Zentara {

inline constexpr double EarthMassesPerJupiter = 317.8;

// `massCenter` is what the component hangs under, or null; `distancePc` is its system's.
std::vector<FactRow> ComponentFacts(const SystemComponent& comp, const SystemComponent* massCenter, float distancePc,
                                    const Vocabulary& words);

// What the body's MASS_SOL and RADIUS_SOL hold when the catalogue gives none. The Sun's really are 1.
inline float UnknownSolarRatio(const SystemComponent& comp) {
    return comp.NAME == "Sun" ? 0 : UnknownRatio;
}

// The pieces that the comparison shares.
std::string TypeName(const SystemComponent& comp, const Vocabulary& words);
std::string PlanetTypeName(const SystemComponent& comp);
bool HasOrbitValues(const SystemComponent& comp);
// A mass in Jupiters with no more than three decimals was measured in that unit; any other came from Earth masses.
bool IsMeasuredInJupiters(float jupiterMasses);
// "2.1-3.3"; empty unless both ends are known.
std::string RangeText(float from, float to);

// A term about planets and the nomenclator that translates it.
struct PlanetClassRow {
    int label;
    NullableString SystemComponent::*field;
    std::string (*translate)(const std::string& term);
};
const std::vector<PlanetClassRow>& PlanetClassRows();

}  // namespace Zentara
