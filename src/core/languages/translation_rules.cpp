/*
 * Looks up texts in a list of pairs in either direction and hands back the given text when no pair
 * matches. It also builds the query of texts to translate and files category labels without their
 * counts.
 */
#include "core/languages/translation_rules.h"

#include "engine/base/strings.h"

namespace Zentara {
namespace {

std::string WithoutLastWord(const std::string& text) {
    // Without a space rfind gives npos, so the whole text stays: "Nebulae" remains "Nebulae",
    // while "Open cluster (12)" becomes "Open cluster".
    return std::string(Trim(text.substr(0, text.rfind(' '))));
}

}  // namespace

std::string Translated(const TranslationPairs& pairs, const std::string& english) {
    for (const auto& pair : pairs) {
        if (pair->ENGLISH == english) return pair->TRANSLATION;
    }
    return english;
}

std::string Untranslated(const TranslationPairs& pairs, const std::string& translation) {
    for (const auto& pair : pairs) {
        if (pair->TRANSLATION == translation) return pair->ENGLISH;
    }
    return translation;
}

std::string TranslationQuery(const std::vector<std::string>& texts) {
    std::string query;
    for (const std::string& text : texts) query += "&q=" + text;
    return query;
}

void AddCategoryName(TextMap& categories, const std::string& english, const std::string& translation) {
    if (!Contains(translation, " ")) {
        // A translation of a single word has no count to drop, so the English label is stored
        // whole, under itself.
        categories[english] = english;
    } else if (Contains(english, " ")) {
        categories[WithoutLastWord(english)] = WithoutLastWord(translation);
    }
}

}  // namespace Zentara
