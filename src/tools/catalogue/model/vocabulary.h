#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/storage/schema.h"
#include "tools/catalogue/model/sky.h"

namespace Zentara::Catalogue {

// An English name with its translations.
struct Wording {
    std::string name;
    Storage::Translations translations;
};

// An entry of a plain nomenclator.
struct Term {
    std::string subtype;
    std::string code;
    // For an object type its key in a system's summary; for a structure type its group in the statistics.
    std::string kind;
    Wording wording;
};

// A spectral class with the temperatures and colours that it spans.
struct StarClass {
    std::string code;
    std::string key;
    double hottestK = 0;
    double coolestK = 0;
    std::string firstColour;
    std::string lastColour;
    Wording wording;

    // Whether the subclasses 0 to 9 run from hot to cool.
    bool HasSubclasses() const;
    double TemperatureK(double subclass) const;
    // Six hexadecimal digits.
    std::string Colour(double subclass) const;
};

// A class of planets by its upper bounds.
struct SizeClass {
    std::string code;
    double massEarth = 0;
    double radiusEarth = 0;
    Wording wording;
};

// What a variability type makes of a star; an empty `type` means that the star does not count as variable.
struct VariableClass {
    std::string code;
    std::string type;
    std::string pulse;
};

// A constellation or an asterism, with the corners of its stick figure.
struct Figure {
    std::string code;
    std::string genitive;
    Wording wording;
    std::vector<SkyPoint> corners;
};

// The terms that the catalogue is written in.
struct Vocabulary {
    std::vector<Term> terms;
    std::vector<StarClass> starClasses;
    std::vector<SizeClass> sizeClasses;
    std::vector<VariableClass> variableClasses;
    std::vector<Figure> constellations;
    std::vector<Figure> asterisms;
    std::map<std::string, Storage::Translations> names;

    // Throws for a type that no nomenclator has.
    const Term& ObjectType(std::string_view name) const;
    std::vector<const Term*> Terms(std::string_view subtype) const;
    const StarClass* FindStarClass(std::string_view code) const;
    const Figure* FindConstellation(std::string_view code) const;
    // The constellation's name; the empty text for an empty code.
    std::string ConstellationName(std::string_view code) const;
    // "51 Peg" gives "51 Pegasi"; other names stay as they are.
    std::string SpellOut(std::string_view starName) const;
    // A name that is not listed is the same in every language.
    Wording Worded(const std::string& name) const;
};

Wording ReadWording(const Row& row);
Vocabulary ReadVocabulary(const std::filesystem::path& data);

}  // namespace Zentara::Catalogue
