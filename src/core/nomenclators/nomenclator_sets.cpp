/*
 * Expands the name of a set into its subtypes, joined from runs that several sets have in common.
 * Sets that share a run stay in step when a subtype is added to it.
 */
#include "core/nomenclators/nomenclator_sets.h"

namespace Zentara {
namespace {

using Subtypes = std::vector<std::string>;

// The left operand is taken by value, so the named lists below stay unchanged. Duplicates would be
// kept.
Subtypes operator+(Subtypes first, const Subtypes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

Subtypes NomenclatorSet(std::string_view name) {
    const Subtypes galaxy = {"S1_Categories", "GalaxyType"};
    const Subtypes shared = {"AtmosphereClass", "CompositionClass", "Constellation", "DiskType",     "HabitableClass",
                             "PlanetClass",     "SimbadType",       "SpectralClass", "SpectralInfo", "SystemType",
                             "YerkesClass",     "ZoneClass",        "Catalog",       "NSType"};
    // 1 + 14 + 2 = 17 subtypes; "VantorNom" puts the two of `galaxy` before them.
    const Subtypes system = Subtypes{"Asterism"} + shared + Subtypes{"PlanetSubType", "PlanetType"};

    if (name == "S1Nom") return galaxy + shared;
    if (name == "S2Nom" || name == "S3Nom") return system;
    if (name == "VantorNom") return galaxy + system;
    if (name == "OLDNom")
        return {"Constellation", "SimbadType",  "SpectralClass", "SpectralInfo",
                "SystemType",    "YerkesClass", "Catalog",       "NSType"};
    return {};
}

}  // namespace Zentara
