/*
 * Loads the catalogue's text tables and two JSON figure files into one Vocabulary and answers
 * lookups on it. ReadVocabulary fills the lists in the order of the files and reads the figures
 * last, because asterisms take their translations from the name table. The lookups scan from the
 * front, so the first match wins, and they hand out pointers or references into the vectors. These
 * stay valid only as long as the vector they point into is neither changed nor destroyed.
 */
#include "tools/catalogue/model/vocabulary.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/color.h"
#include "engine/base/files.h"

namespace Zentara::Catalogue {
namespace {

// Flattens the figure's polylines into one list. A corner shared by two lines appears twice, and
// where one line ends and the next begins is lost.
std::vector<SkyPoint> Corners(const nlohmann::json& figure) {
    std::vector<SkyPoint> corners;
    for (const auto& line : figure.at("lines"))
        for (const auto& point : line) corners.push_back({point.at(0), point.at(1)});
    return corners;
}

void ReadFigures(const std::filesystem::path& sky, Vocabulary& words) {
    for (const auto& entry : nlohmann::json::parse(ReadFile(sky / "constellations.json"))) {
        Wording wording{entry.at("name")};
        // Translation i belongs to LanguageCodes[i]. A missing "name_" member makes at() throw, so
        // an incomplete constellation stops the run.
        for (std::size_t i = 0; i < Storage::LanguageCodes.size(); ++i)
            wording.translations[i] = entry.at(fmt::format("name_{}", Storage::LanguageCodes[i]));
        words.constellations.push_back({entry.at("code"), entry.at("genitive"), wording, Corners(entry)});
    }
    // Asterisms have no code or genitive, so both stay empty. Worded needs `names` to be filled by
    // now, or each asterism would keep its English name in all languages.
    for (const auto& entry : nlohmann::json::parse(ReadFile(sky / "asterisms.json")))
        words.asterisms.push_back({.wording = words.Worded(entry.at("name")), .corners = Corners(entry)});
}

}  // namespace

bool StarClass::HasSubclasses() const {
    // The length test keeps out longer codes that happen to be a run of these letters, such as
    // "OB".
    return code.size() == 1 && Contains("OBAFGKMLTY", code);
}

double StarClass::TemperatureK(double subclass) const {
    // Interpolates by ratio, not by difference: subclass 0 gives hottestK and 10 would give
    // coolestK. With 8000 and 2000, subclass 5 gives 8000 * 0.25^0.5 = 4000, not 5000.
    return hottestK * std::pow(coolestK / hottestK, subclass / 10);
}

std::string StarClass::Colour(double subclass) const {
    // The stored colours have no leading "#", so it is added for parsing. A colour that can't be
    // parsed makes value() throw.
    const Color colour = Lerp(Color::FromHtml("#" + firstColour).value(), Color::FromHtml("#" + lastColour).value(),
                              static_cast<float>(subclass / 10));
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

const Term& Vocabulary::ObjectType(std::string_view name) const {
    // Compares the English name, not the code. Terms of other subtypes may carry the same name, so
    // only these three count as object types.
    for (const auto& term : terms)
        if (term.wording.name == name &&
            (term.subtype == "SimbadType" || term.subtype == "NSType" || term.subtype == "DiskType"))
            return term;
    throw std::runtime_error(fmt::format("unknown object type \"{}\"", name));
}

std::vector<const Term*> Vocabulary::Terms(std::string_view subtype) const {
    std::vector<const Term*> found;
    for (const auto& term : terms)
        if (term.subtype == subtype) found.push_back(&term);
    return found;
}

const StarClass* Vocabulary::FindStarClass(std::string_view code) const {
    for (const auto& starClass : starClasses)
        if (starClass.code == code) return &starClass;
    return nullptr;
}

const Figure* Vocabulary::FindConstellation(std::string_view code) const {
    for (const auto& constellation : constellations)
        if (constellation.code == code) return &constellation;
    return nullptr;
}

std::string Vocabulary::ConstellationName(std::string_view code) const {
    if (code.empty()) return {};
    if (const Figure* constellation = FindConstellation(code)) return constellation->wording.name;
    throw std::runtime_error(fmt::format("unknown constellation \"{}\"", code));
}

std::string Vocabulary::SpellOut(std::string_view starName) const {
    auto words = Split(starName, " ");
    // Only the second word is tried as a constellation code, so "51 Peg b" becomes "51 Pegasi b",
    // while a lone "Peg" is left alone.
    const Figure* constellation = words.size() > 1 ? FindConstellation(words[1]) : nullptr;
    if (constellation) words[1] = constellation->genitive;
    return Join(words, " ");
}

Wording Vocabulary::Worded(const std::string& name) const {
    const auto found = names.find(name);
    return {name, found == names.end() ? Storage::Translations{name, name, name} : found->second};
}

Wording ReadWording(const Row& row) {
    Wording wording{row["name"]};
    for (std::size_t i = 0; i < Storage::LanguageCodes.size(); ++i)
        wording.translations[i] = row[Storage::LanguageCodes[i]];
    return wording;
}

Vocabulary ReadVocabulary(const std::filesystem::path& data) {
    const auto folder = data / "catalogue";
    Vocabulary words;
    ReadTable(folder / "terms.txt", [&](const Row& row) {
        words.terms.push_back({row["subtype"], row["code"], row["kind"], ReadWording(row)});
    });
    ReadTable(folder / "spectral_classes.txt", [&](const Row& row) {
        words.starClasses.push_back({row["code"], row["key"], row.RequiredNumber("hottest"),
                                     row.RequiredNumber("coolest"), row["first_colour"], row["last_colour"],
                                     ReadWording(row)});
    });
    ReadTable(folder / "planet_classes.txt", [&](const Row& row) {
        // Rows must run from small to large, because the nomenclator takes each class's lower
        // bounds from the row before it.
        words.sizeClasses.push_back(
            {row["code"], row.RequiredNumber("mass"), row.RequiredNumber("radius"), ReadWording(row)});
    });
    ReadTable(folder / "variables.txt", [&](const Row& row) {
        words.variableClasses.push_back({row["code"], row["type"], row["pulse"]});
    });
    // If a name is listed twice, the later row replaces the earlier one.
    ReadTable(folder / "names.txt", [&](const Row& row) { words.names[row["name"]] = ReadWording(row).translations; });
    ReadFigures(data / "sky", words);
    return words;
}

}  // namespace Zentara::Catalogue
