/*
 * Takes a written spectral type apart by eating it from the left. Each Take function looks for its
 * piece at the front of a string_view and shortens the view only by what it recognised, so
 * ParseSpectrum must call them in the order in which the pieces are written. SplitSpectrum cuts a
 * composite type into texts for single stars, using the same cleaning of blanks and doubt marks to
 * judge what follows a plus.
 */
#include "tools/catalogue/model/spectrum.h"

#include <algorithm>
#include <span>

#include "engine/base/strings.h"

namespace Zentara::Catalogue {
namespace {

using namespace Engine;

// How a piece is written, and its code. Where one spelling begins another, the longer stands first.
struct Spelling {
    std::string_view written;
    std::string_view code;
};

// clang-format off
constexpr Spelling Classes[] = {
    {"CEMP", UnknownClass}, {"PSR", UnknownClass}, {"LBV", "LBV"}, {"C-N", "C"}, {"C-R", "C"}, {"C-H", "C"},
    {"C-J", "C"},
    {"WN", "WN"}, {"WC", "WC"}, {"WO", "WR"}, {"WR", "WR"}, {"WD", "D"}, {"OB", "OB"}, {"ON", "O"}, {"OC", "O"},
    {"BN", "B"}, {"BC", "B"}, {"MS", "MS"}, {"SC", "SC"}, {"DA", "DA"}, {"DB", "DB"}, {"DC", "DC"}, {"DO", "DO"},
    {"DQ", "DQ"}, {"DZ", "DZ"}, {"D", "D"}, {"O", "O"}, {"B", "B"}, {"A", "A"}, {"F", "F"}, {"G", "G"}, {"K", "K"},
    {"M", "M"}, {"L", "L"}, {"T", "T"}, {"Y", "Y"}, {"C", "C"}, {"R", "C"}, {"N", "C"}, {"S", "S"}, {"W", "WR"},
};

constexpr Spelling LuminosityClasses[] = {
    {"IIIab", "III"}, {"IIIa", "III"}, {"IIIb", "III"}, {"III", "III"}, {"IIab", "II"}, {"IIa", "II"}, {"IIb", "II"},
    {"II", "II"}, {"IV", "IV"}, {"Ia+", "Ia+"}, {"Ia0", "Ia+"}, {"Iab", "Iab"}, {"Ia", "Ia"}, {"Ib", "Ib"}, {"I", "I"},
    {"VI", "VI"}, {"V", "V"},
};

// "comp" has an empty code so that it is consumed without being recorded; otherwise its "m" and
// "p" would be read as peculiarities.
constexpr Spelling Peculiarities[] = {
    {"comp", ""}, {"var", "var"}, {"nn", "nn"}, {"shell", "sh"}, {"sh", "sh"}, {"Ba", "Ba"}, {"CH", "CH"}, {"CN", "CN"},
    {"Cr", "Cr"}, {"Eu", "Eu"}, {"Fe", "Fe"}, {"He", "He"}, {"Hg", "Hg"}, {"Mn", "Mn"}, {"Si", "Si"}, {"Sr", "Sr"},
    {"e", "e"}, {"f", "f"}, {"m", "m"}, {"n", "n"}, {"p", "p"}, {"s", "s"}, {"w", "w"},
};
// clang-format on

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The first spelling that fits wins, which is why the order in the tables matters: with "I" ahead
// of "III", a giant would be read as "I" and leave "II" behind. Null leaves the text untouched.
const Spelling* Take(std::string_view& text, std::span<const Spelling> spellings) {
    for (const auto& spelling : spellings)
        if (Skip(text, spelling.written)) return &spelling;
    return nullptr;
}

std::string TakeCode(std::string_view& text, std::span<const Spelling> spellings) {
    const Spelling* taken = Take(text, spellings);
    return taken ? std::string(taken->code) : std::string();
}

// Trailing dots stay in the text: "8..." gives "8". The result is empty when no digit stands at
// the front.
std::string TakeNumber(std::string_view& text) {
    std::string_view number = text.substr(0, text.find_first_not_of("0123456789."));
    while (number.ends_with('.')) number.remove_suffix(1);
    text.remove_prefix(number.size());
    return std::string(number);
}

bool StartsWithSeparator(std::string_view text) {
    return text.starts_with('-') || text.starts_with('/');
}

template <class TakeValue>
SpectralRange TakeRange(std::string_view& text, TakeValue takeValue) {
    SpectralRange range{takeValue(text)};
    if (range.min.empty() || !StartsWithSeparator(text)) return range;
    // Works on a copy, so that the text moves on only if a second value follows. "2-3V" gives 2 to
    // 3 and leaves "V"; in "8/K0III" no number follows the slash, so "/K0III" stays for
    // TakeSecondClass.
    std::string_view rest = text.substr(1);
    range.max = takeValue(rest);
    if (range.max.empty()) return range;
    range.separator = text.substr(0, 1);
    text = rest;
    return range;
}

void TakeSecondClass(std::string_view& text, Spectrum& spectrum) {
    if (!StartsWithSeparator(text)) return;
    std::string_view rest = text.substr(1);
    spectrum.secondClass = TakeCode(rest, Classes);
    if (spectrum.secondClass.empty()) return;
    // The text still begins at the separator here, as only the copy has moved on.
    spectrum.separator = text.substr(0, 1);
    spectrum.secondSubclass = TakeRange(rest, TakeNumber);
    text = rest;
}

// Skips one character at a time over what it does not know, so later codes are still found. A code
// is listed once, in order of first appearance: "shell" and "sh" both count as "sh".
std::vector<std::string> ReadPeculiarities(std::string_view text) {
    std::vector<std::string> codes;
    while (!text.empty()) {
        const Spelling* taken = Take(text, Peculiarities);
        if (!taken)
            text.remove_prefix(1);
        else if (!taken->code.empty() && std::find(codes.begin(), codes.end(), taken->code) == codes.end())
            codes.emplace_back(taken->code);
    }
    return codes;
}

// Blanks, and the marks of doubt.
std::string WithoutNoise(std::string_view text) {
    std::string clean(text);
    std::erase_if(clean, [](char c) { return Contains(" ():?", std::string_view(&c, 1)); });
    return clean;
}

// "K2+III" is one star a little later than K2, and "K2+A0" two.
bool StartsAnotherStar(std::string_view afterPlus) {
    // An empty remainder is no star, so the plus of "B1Ia+" stays with its luminosity class. "Ba"
    // and "Fe" begin with class letters but are peculiarities.
    const std::string clean = WithoutNoise(afterPlus);
    if (clean.starts_with("sd") || clean.starts_with("kA")) return true;
    return !clean.empty() && Contains("OBAFGKMDW", clean.substr(0, 1)) && !clean.starts_with("Ba") &&
           !clean.starts_with("Fe");
}

}  // namespace

double Spectrum::Subclass() const {
    // A range counts by its lower end, so "2-3" gives 2. The cap keeps the result below 10, where
    // the next class would begin.
    return std::min(ParseDouble(firstSubclass.min).value_or(5), 9.9);
}

Spectrum ParseSpectrum(std::string_view written) {
    // The view below points into this string, which must therefore live until the end of the
    // function.
    const std::string clean = WithoutNoise(written);
    std::string_view text = clean;
    const bool subdwarf = Skip(text, "sd");
    if (!Skip(text, "k")) Skip(text, "h");

    Spectrum spectrum;
    const std::string firstClass = TakeCode(text, Classes);
    // Some spellings, such as "CEMP", are listed with the unknown code so that they are not taken
    // for class C; they end here like a text without a class.
    if (firstClass.empty() || firstClass == UnknownClass) return spectrum;
    spectrum.firstClass = firstClass;
    spectrum.firstSubclass = TakeRange(text, TakeNumber);
    TakeSecondClass(text, spectrum);
    // A sign may remain between subclass and luminosity class, as in "K2+III"; left in place, it
    // would hide the "III".
    if (!Skip(text, "+")) Skip(text, "-");
    spectrum.luminosity = TakeRange(text, [](std::string_view& rest) { return TakeCode(rest, LuminosityClasses); });
    // The "sd" prefix overrides a written luminosity class, which has been read by now and is out
    // of the way of the peculiarities.
    if (subdwarf) spectrum.luminosity = {"VI"};
    spectrum.peculiarities = ReadPeculiarities(text);
    return spectrum;
}

std::vector<std::string> SplitSpectrum(std::string_view text) {
    // Starts with one empty entry, so an empty text still gives one star. "A1V+DA" becomes "A1V"
    // and "DA" without the plus, while "K2+III" stays whole.
    std::vector<std::string> stars(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' && StartsAnotherStar(text.substr(i + 1)))
            stars.emplace_back();
        else
            stars.back() += text[i];
    }
    return stars;
}

}  // namespace Zentara::Catalogue
