#pragma once

#include "core/records/nomenclator_records.h"
#include "engine/base/color.h"

namespace Zentara {

// The catalogue's classification tables, and the look-ups that turn its terms into what the user sees.
struct NomenclatorStore {
    static inline RecordList<Constellation> constellations;
    static inline RecordList<DefaultInfo> systemTypes, catalogs, pulsarTypes, diskTypes, spectralInfos, yerkesClasses,
        planetTypes, planetSubTypes, atmosphereClasses, compositionClasses, habitableClasses, simbadTypes, zoneClasses,
        galacticStructures;
    static inline RecordList<SpectralClass> spectralClasses;
    static inline RecordList<PlanetClass> planetClasses;
    // Filled by the galaxy scene.
    static inline RecordList<GalaxyType> GalaxyTypes;

    // Refills the lists from the stored reply, if there is one. It never throws: a reply that cannot be read is logged
    // and leaves them as they were.
    static void CheckNomenclators();

    // `name` in the current language, or as it is when there is no translation. A galaxy type is looked up by its
    // code or that of a category, and falls back to its English name.
    static std::string GetNomenclatorTranslation(const RecordList<DefaultInfo>& nomenclator, const std::string& name);
    static std::string GetNomenclatorTranslation(const RecordList<PlanetClass>& nomenclator, const std::string& name);
    static std::string GetNomenclatorTranslation(const RecordList<Constellation>& nomenclator, const std::string& name);
    static std::string GetNomenclatorTranslation(const RecordList<GalaxyType>& nomenclator, const std::string& name);

    // The colour of a spectral class: yellow while none is loaded, green for an unknown one.
    static Color GetColor(std::string_view base1);
    // "Variable" or "Star" when the statistics count the component type as one; else absent.
    static NullableString CheckComponentType(std::string_view name);
    // Null when there is no such object type.
    static std::shared_ptr<DefaultInfo> GetSimbadType(std::string_view name);

    // Makes the next refresh download the nomenclators again.
    static void DeleteVersion();
};

// That of its middle category; white when there is none that can be read.
Color MiddleColor(const SpectralClass& entry);

// Makes a downloaded reply the stored one. One that could not be parsed later throws now, and the old one stays.
void StoreNomenclatorReply(const std::string& body);

}  // namespace Zentara
