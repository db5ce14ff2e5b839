/*
 * Turns the vocabulary into JSON entries, each paired with its subtype so that the writer can file
 * it without parsing. NomenclatorsJson goes through the lists in a fixed order and lets one small
 * function build each kind of entry. Those functions all start from Entry, which supplies the
 * subtype, name, code and translations, and then add their own members. Galaxy types are not part
 * of the vocabulary and are read from their table here.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/catalogue/output/replies.h"

namespace Zentara::Catalogue {
namespace {

using Json = nlohmann::json;

Json Entry(const std::string& subtype, const std::string& code, const Wording& wording) {
    Json json{{"SUBTYPE", subtype}, {"NAME", wording.name}};
    // An empty code is left out altogether, as with asterisms.
    if (!code.empty()) json["CODE"] = code;
    for (std::size_t i = 0; i < wording.translations.size(); ++i)
        json["TRANSLATION"].push_back({{"CODE", Storage::LanguageCodes[i]}, {"TEXT", wording.translations[i]}});
    return json;
}

Json FigureEntry(const std::string& subtype, const Figure& figure, const FigureStars& stars) {
    Json json = Entry(subtype, figure.code, figure.wording);
    if (!figure.genitive.empty()) json["GENITIVE"] = figure.genitive;
    // COMPONENTS is created by the first push, so a figure without known stars has no such member
    // rather than an empty list.
    for (const auto& [hip, system] : stars.Of(figure))
        json["COMPONENTS"].push_back({{"OID", hip}, {"Name", system->Name()}});
    return json;
}

Json StarClassEntry(const StarClass& starClass) {
    Json json = Entry("SpectralClass", starClass.code, starClass.wording);
    const auto add = [&](const std::string& code, double subclass) {
        json["CATEGORIES"].push_back({{"CODE", code},
                                      {"COLOR", starClass.Colour(subclass)},
                                      {"Temperature_K", RoundToDigits(starClass.TemperatureK(subclass), 2)}});
    };
    // A class without subclasses gets one category at 5, the middle of its range, under its plain
    // code. The others get ten, such as "G0" to "G9".
    if (!starClass.HasSubclasses()) add(starClass.code, 5);
    for (int subclass = 0; subclass < 10 && starClass.HasSubclasses(); ++subclass)
        add(starClass.code + std::to_string(subclass), subclass);
    return json;
}

// A class's lower bounds are the upper bounds of the next smaller class, since the table stores
// only upper ones.
Json SizeClassEntry(const SizeClass& size, const SizeClass& smaller) {
    Json json = Entry("PlanetClass", size.code, size.wording);
    json["MASS_EARTH"] = {{"MIN", smaller.massEarth}, {"MAX", size.massEarth}};
    json["RADIUS_EARTH"] = {{"MIN", smaller.radiusEarth}, {"MAX", size.radiusEarth}};
    return json;
}

Json GalaxyTypeEntry(const Row& row) {
    Json json = Entry("GalaxyType", row["code"], ReadWording(row));
    for (const auto& category : row.List("categories")) {
        // Each category is a code, an eccentricity and a twist with single blanks between them:
        // "E3 0.3 0" gives code "E3", 0.3 and 0. With fewer parts, at() throws.
        const auto parts = Split(category, " ");
        json["CATEGORIES"].push_back(
            {{"CODE", parts.at(0)}, {"ECCENTRICITY", ReadNumber(parts.at(1))}, {"TWIST", ReadNumber(parts.at(2))}});
    }
    return json;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> NomenclatorsJson(const std::filesystem::path& data,
                                                                  const Vocabulary& words, const FigureStars& stars) {
    std::vector<std::pair<std::string, std::string>> entries;
    const auto add = [&](const Json& entry) { entries.emplace_back(entry.at("SUBTYPE"), entry.dump()); };
    for (const auto& term : words.terms) {
        add(Entry(term.subtype, term.code, term.wording));
        // The info panel translates a neutron star's type through the object types.
        if (term.subtype == "NSType") add(Entry("SimbadType", term.code, term.wording));
    }
    for (const auto& starClass : words.starClasses) add(StarClassEntry(starClass));
    SizeClass smaller;
    // std::exchange hands over the previous class and stores the current one for the next round.
    // With upper masses of 2 and 10 the ranges are 0 to 2 and 2 to 10; the first starts at 0
    // because `smaller` begins with its defaults.
    for (const auto& size : words.sizeClasses) add(SizeClassEntry(size, std::exchange(smaller, size)));
    ReadTable(data / "catalogue" / "galaxy_types.txt", [&](const Row& row) { add(GalaxyTypeEntry(row)); });
    for (const auto& figure : words.constellations) add(FigureEntry("Constellation", figure, stars));
    for (const auto& figure : words.asterisms) add(FigureEntry("Asterism", figure, stars));
    return entries;
}

}  // namespace Zentara::Catalogue
