#pragma once

#include "core/records/prelude.h"

namespace Zentara {

// Star names by object id.
using StarNames = NullableMap<int, NullableString>;

// An entry of a nomenclator that has no record of its own.
struct DefaultInfo {
    NullableString CODE;
    NullableString NAME;
    NullableList<std::string> LINK;
    TextMap TRANSLATION;  // by language code

    DefaultInfo() = default;
    DefaultInfo(NullableString code, NullableString name, TextMap translation, NullableList<std::string> link);
};

// A constellation and its stars.
struct Constellation {
    NullableString CODE;
    NullableString NAME;
    NullableString DESCRIPTION;
    NullableString LINK;
    NullableString GENITIVE;
    NullableString FAMILY;
    StarNames COMPONENTS;
    TextMap TRANSLATION;  // by language code

    Constellation() = default;
    Constellation(NullableString code, NullableString name, NullableString description, NullableString genitive,
                  NullableString family, TextMap translation, NullableString link, StarNames components);
};

// An asterism and its stars.
struct Asterism {
    NullableString NAME;
    NullableString LINK;
    StarNames COMPONENTS;
    TextMap TRANSLATION;  // by language code

    Asterism() = default;
    Asterism(NullableString name, TextMap translation, NullableString link, StarNames components);
};

// One sub-category of a galaxy morphology, with its shape.
struct NOM_GalaxyType {
    NullableString CODE;
    float ECCENTRICITY = 0;
    float TWIST = 0;
};

// A galaxy morphology.
struct GalaxyType {
    NullableString NAME;
    NullableString CODE;
    NullableList<std::string> LINK;
    NullableRecords<NOM_GalaxyType> CATEGORIES;
    TextMap TRANSLATION;  // by language code

    GalaxyType() = default;
    GalaxyType(NullableString code, NullableString name, TextMap translation, NullableList<std::string> link,
               NullableRecords<NOM_GalaxyType> categories);
};

// One spectral subclass.
struct NOM_SpectralCategories {
    NullableString CODE;
    NullableString COLOR;   // hexadecimal digits without "#"
    float TEMPERATURE = 0;  // kelvin
    TextMap REALCOLOR;      // by Yerkes class code
};

// A spectral class. Its colour is that of its middle category.
struct SpectralClass {
    NullableString CODE;
    NullableString NAME;
    NullableString DESCRIPTION;
    NullableList<std::string> LINK;
    NullableRecords<NOM_SpectralCategories> CATEGORIES;
    TextMap TRANSLATION;  // by language code

    SpectralClass() = default;
    SpectralClass(NullableString code, NullableString name, NullableString description, TextMap translation,
                  NullableList<std::string> link, NullableRecords<NOM_SpectralCategories> categories);
};

// A mass class of planets.
struct PlanetClass {
    NullableString CODE;
    NullableString NAME;
    NullableString DESCRIPTION;
    NullableList<std::string> LINK;
    std::pair<float, float> MASS_EARTH;    // smallest, largest
    std::pair<float, float> RADIUS_EARTH;  // smallest, largest
    TextMap TRANSLATION;                   // by language code

    PlanetClass() = default;
    PlanetClass(NullableString code, NullableString name, NullableString description,
                std::pair<float, float> mass_earth, std::pair<float, float> radius_earth, TextMap translation,
                NullableList<std::string> link);
};

}  // namespace Zentara
