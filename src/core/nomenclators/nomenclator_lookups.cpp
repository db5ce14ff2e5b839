/*
 * Searches the nomenclator lists from front to back for what the user sees of a catalogue term.
 * The look-ups pass a test to FindEntry and take the first entry that meets it, so list order
 * decides between duplicates. The four translating overloads share ShownName and differ in their
 * test alone.
 */
#include <algorithm>

#include "core/languages/language_state.h"
#include "core/net/data_requests.h"
#include "core/nomenclators/nomenclator_store.h"
#include "engine/base/strings.h"

namespace Zentara {
namespace {

// Null entries are skipped. The result shares ownership with the list, and is null when nothing
// matches.
template <class Entry, class Test>
std::shared_ptr<Entry> FindEntry(const RecordList<Entry>& entries, Test matches) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry && matches(*entry); });
    return found == entries.end() ? nullptr : *found;
}

// Part of the search test, so that an untranslated entry does not hide a later translated one of
// the same name.
bool IsTranslated(const auto& entry) {
    return entry.TRANSLATION.contains(LanguageState::language);
}

template <class Entry, class Test>
std::string ShownName(const RecordList<Entry>& entries, const std::string& name, Test matches) {
    const auto entry = FindEntry(entries, matches);
    return entry ? entry->TRANSLATION.ValueOr(LanguageState::language, entry->NAME) : name;
}

bool HasRow(const RecordList<DBStats>& rows, std::string_view type) {
    return FindEntry(rows, [&](const DBStats& row) { return row.TYPE == type; }) != nullptr;
}

}  // namespace

std::string NomenclatorStore::GetNomenclatorTranslation(const RecordList<DefaultInfo>& nomenclator,
                                                        const std::string& name) {
    // Both sides are lowered, so "pulsar" finds "Pulsar"; a name without a match still comes back
    // in its own case.
    const std::string lowerName = ToLower(name);
    return ShownName(nomenclator, name,
                     [&](const DefaultInfo& entry) { return IsTranslated(entry) && ToLower(entry.NAME) == lowerName; });
}

std::string NomenclatorStore::GetNomenclatorTranslation(const RecordList<PlanetClass>& nomenclator,
                                                        const std::string& name) {
    return ShownName(nomenclator, name,
                     [&](const PlanetClass& entry) { return entry.NAME == name && IsTranslated(entry); });
}

std::string NomenclatorStore::GetNomenclatorTranslation(const RecordList<Constellation>& nomenclator,
                                                        const std::string& name) {
    return ShownName(nomenclator, name, [&](const Constellation& entry) { return entry.NAME == name; });
}

std::string NomenclatorStore::GetNomenclatorTranslation(const RecordList<GalaxyType>& nomenclator,
                                                        const std::string& name) {
    const auto hasCode = [&](const auto& entry) { return entry.CODE == name; };
    return ShownName(nomenclator, name, [&](const GalaxyType& type) {
        // With a type "S" before a type "SB", the name "SBa" passes the prefix test of both, but
        // the search goes on to the one whose categories hold "SBa".
        return hasCode(type) || (name.starts_with(type.CODE) && FindEntry(type.CATEGORIES, hasCode));
    });
}

Color MiddleColor(const SpectralClass& entry) {
    if (entry.CATEGORIES.empty()) return Colors::White;
    // Ten categories give index 5, two give 1 and one gives 0; the check above keeps an empty list
    // from being indexed.
    return Color::FromHtml("#" + entry.CATEGORIES[entry.CATEGORIES.size() / 2]->COLOR).value_or(Colors::White);
}

Color NomenclatorStore::GetColor(std::string_view base1) {
    if (spectralClasses.empty()) return Colors::Yellow;
    const auto spectralClass =
        FindEntry(spectralClasses, [&](const SpectralClass& entry) { return entry.CODE == base1; });
    return spectralClass ? MiddleColor(*spectralClass) : Colors::Green;
}

NullableString NomenclatorStore::CheckComponentType(std::string_view name) {
    // Asked first, so a type found in both lists is "Variable".
    if (HasRow(DataRequests::VariableStarTypes, name)) return "Variable";
    if (HasRow(DataRequests::StarTypes, name)) return "Star";
    return Absent;
}

std::shared_ptr<DefaultInfo> NomenclatorStore::GetSimbadType(std::string_view name) {
    return FindEntry(simbadTypes, [&](const DefaultInfo& entry) { return entry.NAME == name; });
}

}  // namespace Zentara
