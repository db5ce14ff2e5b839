#pragma once

#include "core/records/prelude.h"

namespace Zentara {

// One row of the catalogue's statistics.
struct DBStats {
    NullableString TYPE;
    int COUNT = 0;

    DBStats(NullableString type, int count);
};

// A selectable language of the interface.
struct GoogleLanguages {
    NullableString LANGUAGE;  // display name
    NullableString CODE;

    GoogleLanguages() = default;
    GoogleLanguages(NullableString code, NullableString language);
};

// An English text and its translation.
struct SaveTranslations {
    NullableString ENGLISH;
    NullableString TRANSLATION;

    SaveTranslations() = default;
    SaveTranslations(NullableString english, NullableString translation);
};

}  // namespace Zentara
