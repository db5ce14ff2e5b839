/*
 * Constructors that move the strings of the small records into place.
 */
#include "core/records/small_records.h"

namespace Zentara {

DBStats::DBStats(NullableString type, int count) : TYPE(std::move(type)), COUNT(count) {}

// The code comes first here, but LANGUAGE is the first field.
GoogleLanguages::GoogleLanguages(NullableString code, NullableString language)
    : LANGUAGE(std::move(language)), CODE(std::move(code)) {}

SaveTranslations::SaveTranslations(NullableString english, NullableString translation)
    : ENGLISH(std::move(english)), TRANSLATION(std::move(translation)) {}

}  // namespace Zentara
