#pragma once

#include "core/records/prelude.h"
#include "engine/net/url.h"

namespace Zentara {

// What a catalogue search asks for. An absent text is not sent, an empty one is; limits are numbers as typed.
struct SearchFilters {
    using Choices = std::vector<std::string>;

    Choices systemSummary;  // of ComponentKinds
    Choices spTypes;        // of SpectralTypeKeys
    Choices componentType;
    NullableString extConst;
    NullableString constellation;
    Choices systemType;
    NullableString name;
    NullableString distanceMin, distanceMax;
    NullableString radiusMin, radiusMax;
    NullableString massMin, massMax;
    NullableString tempMin, tempMax;
    NullableString gravityMin, gravityMax;
    NullableString densityMin, densityMax;
    NullableString catalog;
    NullableString designation;
    Choices planetClass;
    Choices zoneClass;
    Choices compositionClass;
    Choices atmosphereClass;
    Choices habitableClass;
    Choices planetType;
    Choices giantType;
    Choices terrestrialType;

    bool operator==(const SearchFilters&) const = default;
};

Form SearchForm(int skip, int limit, const SearchFilters& filters);

}  // namespace Zentara
