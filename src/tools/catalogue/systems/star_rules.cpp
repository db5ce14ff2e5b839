/*
 * Gives stars their type, pulse and temperature range from spectrum and variability, and estimates
 * how bright they are. ClassifyStar comes first, since SpectralKey looks at the type that it sets.
 * HasSpectrum keeps bodies that are not stars out of this. Estimated temperatures and luminosities
 * are returned to the caller and not stored, so they cannot pass for measured ones.
 */
#include "tools/catalogue/systems/star_rules.h"

#include <cmath>

#include "tools/catalogue/model/spectrum.h"

namespace Zentara::Catalogue {
namespace {

constexpr double SunTemperatureK = 5772;

// The class is tested before the luminosity, as white dwarfs, Wolf-Rayet stars, brown dwarfs and
// carbon stars are named by class alone. Class K with luminosity III gives a Red giant, class G
// with III a Giant star. Whatever luminosity is left at the end counts as a Supergiant.
const char* TypeBySpectrum(const Spectrum& spectrum) {
    const std::string& base = spectrum.firstClass;
    const std::string& luminosity = spectrum.luminosity.min;
    if (base.starts_with('D')) return "White Dwarf";
    if (base.starts_with('W')) return "Wolf-Rayet star";
    if (base == "L" || base == "T" || base == "Y") return "Brown Dwarf";
    if (base == "C") return "Carbon star";
    if (luminosity.empty()) return "Star";
    if (luminosity == "VI") return "Subdwarf";
    if (luminosity == "V") return base == "M" ? "Red dwarf" : "Main-sequence star";
    if (luminosity == "IV") return "Subgiant";
    if (luminosity == "III" || luminosity == "II") return base == "K" || base == "M" ? "Red giant" : "Giant star";
    return "Supergiant";
}

// The longest code that begins the variability wins: were E and EA both listed, "EA/SD" would take
// EA. With no match the general class is returned, whose empty code any real match beats. Null
// means no variability, or a class listed without a type. The result may point into the
// vocabulary, which must outlive it.
const VariableClass* FindVariableClass(const std::string& variability, const Vocabulary& words) {
    static const VariableClass other{"", "Variable Star", "Erratic"};
    if (variability.empty()) return nullptr;
    const VariableClass* best = &other;
    for (const auto& candidate : words.variableClasses)
        if (variability.starts_with(candidate.code) && candidate.code.size() > best->code.size()) best = &candidate;
    return best->type.empty() ? nullptr : best;
}

// For stars typed by other means than their variability. The first class with that type decides,
// and without one the pulse is empty.
std::string PulseOfType(const std::string& type, const Vocabulary& words) {
    for (const auto& candidate : words.variableClasses)
        if (candidate.type == type) return candidate.pulse;
    return {};
}

std::optional<double> EstimateTemperatureK(const Body& star, const Vocabulary& words) {
    if (const auto measured = star.Get(Quantity::TemperatureK)) return measured;
    const Spectrum spectrum = ParseSpectrum(star.spectrum);
    const StarClass* starClass = words.FindStarClass(spectrum.firstClass);
    // Classes without subclasses have no scale on which to place the star, so there is no
    // estimate.
    if (!starClass || !starClass->HasSubclasses()) return std::nullopt;
    return starClass->TemperatureK(spectrum.Subclass());
}

}  // namespace

bool HasSpectrum(const Body& body, const Vocabulary& words) {
    // A body without a type has not been classified yet and is taken for a star.
    if (body.type.empty()) return true;
    const std::string& kind = words.ObjectType(body.type).kind;
    return kind == "Star" || kind == "VariableStar" || kind == "EnvelopedStar";
}

void ClassifyStar(Body& star, const Vocabulary& words) {
    if (!HasSpectrum(star, words)) return;
    const Spectrum spectrum = ParseSpectrum(star.spectrum);
    const VariableClass* variable = FindVariableClass(star.variability, words);
    // What these are says more than how they vary.
    const bool exotic = spectrum.firstClass.starts_with('D') || spectrum.firstClass.starts_with('W');
    if (star.type.empty()) star.type = variable && !exotic ? variable->type : TypeBySpectrum(spectrum);
    // An exotic star keeps the pulse of its variable class, though its type comes from the
    // spectrum.
    star.Offer(Trait::Pulse, variable ? variable->pulse : PulseOfType(star.type, words));
    if (star.variability.starts_with('X') || Contains(star.variability, "+X")) star.flags[Flag::Xray] = true;

    const StarClass* starClass = words.FindStarClass(spectrum.firstClass);
    // The range stands in for a measured temperature and is left out where there is one.
    if (starClass && starClass->HasSubclasses() && !star.Get(Quantity::TemperatureK)) {
        star.Offer(Quantity::TemperatureMinK, starClass->coolestK);
        star.Offer(Quantity::TemperatureMaxK, starClass->hottestK);
    }
}

std::string SpectralKey(const Body& star, const Vocabulary& words) {
    if (star.type == "Luminous blue variable") return "LBV";
    const std::string base = ParseSpectrum(star.spectrum).firstClass;
    // A class that the vocabulary does not know counts under its own letters.
    const StarClass* starClass = words.FindStarClass(base);
    return starClass ? starClass->key : base;
}

std::optional<double> EstimateLuminosity(const Body& star, const Vocabulary& words) {
    if (const auto measured = star.Get(Quantity::LuminositySol)) return measured;
    const auto temperature = EstimateTemperatureK(star, words);
    const auto radius = star.Get(Quantity::RadiusSol);
    if (!temperature || !radius) return std::nullopt;
    // Brightness grows with the surface and the fourth power of the temperature. Half the Sun's
    // radius at 2886 K, half its temperature, gives 0.25 * 0.0625 = 0.016.
    return *radius * *radius * std::pow(*temperature / SunTemperatureK, 4);
}

}  // namespace Zentara::Catalogue
