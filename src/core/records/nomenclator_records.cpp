/*
 * Constructors that move their arguments into the fields of the nomenclator records. The
 * parameters run in another order than the fields, and many neighbours have the same type, so two
 * swapped arguments would still compile. Because these types declare constructors, they cannot be
 * filled by field name as the wide records are.
 */
#include "core/records/nomenclator_records.h"

namespace Zentara {

// The link is a list here, but a single string for a constellation or an asterism.
DefaultInfo::DefaultInfo(NullableString code, NullableString name, TextMap translation, NullableList<std::string> link)
    : CODE(std::move(code)), NAME(std::move(name)), LINK(std::move(link)), TRANSLATION(std::move(translation)) {}

// Five strings come before the translation and the link follows it, though LINK is declared ahead
// of GENITIVE and FAMILY.
Constellation::Constellation(NullableString code, NullableString name, NullableString description,
                             NullableString genitive, NullableString family, TextMap translation, NullableString link,
                             StarNames components)
    : CODE(std::move(code)),
      NAME(std::move(name)),
      DESCRIPTION(std::move(description)),
      LINK(std::move(link)),
      GENITIVE(std::move(genitive)),
      FAMILY(std::move(family)),
      COMPONENTS(std::move(components)),
      TRANSLATION(std::move(translation)) {}

Asterism::Asterism(NullableString name, TextMap translation, NullableString link, StarNames components)
    : NAME(std::move(name)),
      LINK(std::move(link)),
      COMPONENTS(std::move(components)),
      TRANSLATION(std::move(translation)) {}

// The code is the first argument, although NAME is the first field.
GalaxyType::GalaxyType(NullableString code, NullableString name, TextMap translation, NullableList<std::string> link,
                       NullableRecords<NOM_GalaxyType> categories)
    : NAME(std::move(name)),
      CODE(std::move(code)),
      LINK(std::move(link)),
      CATEGORIES(std::move(categories)),
      TRANSLATION(std::move(translation)) {}

// The order of the categories has to be kept, since MiddleColor picks its colour by position.
SpectralClass::SpectralClass(NullableString code, NullableString name, NullableString description, TextMap translation,
                             NullableList<std::string> link, NullableRecords<NOM_SpectralCategories> categories)
    : CODE(std::move(code)),
      NAME(std::move(name)),
      DESCRIPTION(std::move(description)),
      LINK(std::move(link)),
      CATEGORIES(std::move(categories)),
      TRANSLATION(std::move(translation)) {}

// Each pair is smallest, then largest; it is stored as given, without a check.
PlanetClass::PlanetClass(NullableString code, NullableString name, NullableString description,
                         std::pair<float, float> mass_earth, std::pair<float, float> radius_earth, TextMap translation,
                         NullableList<std::string> link)
    : CODE(std::move(code)),
      NAME(std::move(name)),
      DESCRIPTION(std::move(description)),
      LINK(std::move(link)),
      MASS_EARTH(mass_earth),
      RADIUS_EARTH(radius_earth),
      TRANSLATION(std::move(translation)) {}

}  // namespace Zentara
