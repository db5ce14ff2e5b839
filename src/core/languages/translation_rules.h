#pragma once

#include "core/records/small_records.h"

namespace Zentara {

using TranslationPairs = RecordList<SaveTranslations>;

// The translation of the first pair for exactly this text, else the text.
std::string Translated(const TranslationPairs& pairs, const std::string& english);
// The way back.
std::string Untranslated(const TranslationPairs& pairs, const std::string& translation);

// Each text with "&q=" before it.
std::string TranslationQuery(const std::vector<std::string>& texts);

// Records a label that ends in a count, such as "Open cluster (12)", with its translation, both without the count.
void AddCategoryName(TextMap& categories, const std::string& english, const std::string& translation);

}  // namespace Zentara
