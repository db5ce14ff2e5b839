/*
 * Turns names, filter values and measures into terms of the search index. Tag passes its value
 * through SearchWords, so case, accents and punctuation make no difference to either. The writer
 * and the reader of a catalogue must form the same terms, so a change here calls for an index
 * built anew.
 */
#include "server/storage/search_terms.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"

namespace Zentara::Storage {
namespace {

constexpr std::size_t ShortestPrefix = 3;
constexpr double BandsPerDecade = 10;
constexpr double LowestDecade = -10;

// The plain letters of U+00C0 to U+00DF, which also serve U+00E0 to U+00FF.
constexpr std::string_view PlainLetters = "aaaaaaaceeeeiiiidnooooo ouuuuyts";
constexpr char AccentedLead = '\xC3';

enum class Sort { Other, Letter, Digit };

Sort SortOf(char c) {
    if (c >= '0' && c <= '9') return Sort::Digit;
    return c >= 'a' && c <= 'z' ? Sort::Letter : Sort::Other;
}

// Drops apostrophes, so that "Barnard's" stays one word.
std::string Simplify(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // É is C3 89 and é is C3 A9; the mask leaves 9 of both, the place of an "e".
        if (text[i] == AccentedLead && i + 1 < text.size())
            plain += PlainLetters[text[++i] & 0x1F];
        else if (text[i] != '\'')
            plain += text[i];
    }
    return Engine::ToLower(plain);
}

}  // namespace

std::vector<std::string> SearchWords(std::string_view name) {
    std::vector<std::string> words;
    Sort previous = Sort::Other;
    for (const char c : Simplify(name)) {
        const Sort sort = SortOf(c);
        if (sort != Sort::Other && sort != previous) words.emplace_back();
        if (sort != Sort::Other) words.back() += c;
        previous = sort;
    }
    return words;
}

bool CanBeCompleted(std::string_view word) {
    return word.size() >= ShortestPrefix && !IsNumber(word);
}

// The word must not be empty.
bool IsNumber(std::string_view word) {
    return SortOf(word.front()) == Sort::Digit;
}

std::string PairTag(std::string_view word, std::string_view other) {
    return fmt::format("0{}0{}", std::min(word, other), std::max(word, other));
}

// The facet's number is part of the term, so reordering Facet changes the tags: SpectralType with
// "G2 V" gives "1isg2v".
std::string Tag(Facet facet, std::string_view value) {
    return fmt::format("{}is{}", static_cast<int>(facet), Engine::Join(SearchWords(value), ""));
}

// A value of 1 falls in band 100 and 2 in band 103. Zero, negatives and NaN go to band 0, and
// clamping before the cast keeps infinity in range.
int BandOf(double value) {
    if (!(value > 0)) return 0;
    return static_cast<int>(std::clamp((std::log10(value) - LowestDecade) * BandsPerDecade, 0.0, double{HighestBand}));
}

std::string BandTag(std::string_view measure, int band) {
    return fmt::format("{}{}", band, measure);
}

}  // namespace Zentara::Storage
