/*
 * Turns the filters of a search into the form that is posted. A table ties each name on the wire
 * to a member of SearchFilters, and SearchForm walks it in order behind the paging fields. The
 * kind of member, text or list of choices, selects the AddFilter overload.
 */
#include "core/net/search_filters.h"

#include <variant>

namespace Zentara {
namespace {

// A row of the table below. A new member of SearchFilters needs a row there, or it takes part in
// comparisons but is never sent.
struct FilterField {
    std::string_view name;
    // A pointer to a member rather than a value, so one constant table serves every SearchFilters
    // object.
    std::variant<NullableString SearchFilters::*, SearchFilters::Choices SearchFilters::*> filter;
};

// In the order on the wire.
constexpr FilterField FilterFields[] = {
    {"sysSummary", &SearchFilters::systemSummary},
    {"spTypes", &SearchFilters::spTypes},
    {"componentType", &SearchFilters::componentType},
    {"extConst", &SearchFilters::extConst},
    {"constellation", &SearchFilters::constellation},
    {"systemType", &SearchFilters::systemType},
    {"name", &SearchFilters::name},
    {"distanceMin", &SearchFilters::distanceMin},
    {"distanceMax", &SearchFilters::distanceMax},
    {"radiusMin", &SearchFilters::radiusMin},
    {"radiusMax", &SearchFilters::radiusMax},
    {"massMin", &SearchFilters::massMin},
    {"massMax", &SearchFilters::massMax},
    {"tempMin", &SearchFilters::tempMin},
    {"tempMax", &SearchFilters::tempMax},
    {"gravityMin", &SearchFilters::gravityMin},
    {"gravityMax", &SearchFilters::gravityMax},
    {"densityMin", &SearchFilters::densityMin},
    {"densityMax", &SearchFilters::densityMax},
    {"catalog", &SearchFilters::catalog},
    {"designation", &SearchFilters::designation},
    {"planetClass", &SearchFilters::planetClass},
    {"planetType", &SearchFilters::planetType},
    {"giantType", &SearchFilters::giantType},
    {"terrestrialType", &SearchFilters::terrestrialType},
    {"zoneClass", &SearchFilters::zoneClass},
    {"compositionClass", &SearchFilters::compositionClass},
    {"atmosphereClass", &SearchFilters::atmosphereClass},
    {"habitableClass", &SearchFilters::habitableClass},
};

void AddFilter(Form& form, std::string_view name, const NullableString& text) {
    // Absent and empty differ: an absent text leaves its field out, an empty one is sent as an
    // empty field.
    if (!text.IsAbsent()) form.Add(name, text);
}

void AddFilter(Form& form, std::string_view name, const SearchFilters::Choices& choices) {
    form.AddList(name, choices);
}

}  // namespace

// With skip 200, limit 100 and the name "Vega", the form starts with skip=200 and limit=100, and
// name=Vega follows at its place in the table.
Form SearchForm(int skip, int limit, const SearchFilters& filters) {
    Form form;
    form.Add("skip", std::to_string(skip));
    form.Add("limit", std::to_string(limit));
    // The visitor is generic, so it is compiled once for each kind of member pointer, and the
    // overload is settled by the type that `filters.*filter` has.
    for (const FilterField& field : FilterFields)
        std::visit([&](auto filter) { AddFilter(form, field.name, filters.*filter); }, field.filter);
    return form;
}

}  // namespace Zentara
