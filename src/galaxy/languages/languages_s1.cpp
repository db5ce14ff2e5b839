/*
 * Changes the language of a galaxy scene and keeps its category rows and structure names in step
 * with the stored translation pairs. The ChangeLanguage of LanguagesS1 waits for that of
 * GalaxyLanguages, which waits for that of Languages, and then starts the relabelling. That task
 * applies the stored pairs at once and again after a wait, and requests what is still missing.
 */
#include "galaxy/languages/languages_s1.h"

#include <algorithm>

#include "engine/store/saves.h"
#include "galaxy/lists/category_list.h"
#include "galaxy/state/scene1_globals.h"

namespace Zentara::GalaxyScene {

Task GalaxyLanguages::ChangeLanguage(std::string lang, bool tip, bool other, bool trans) {
    // Asked first: the refresh that the change sets off adopts the new language at once.
    const bool changes = lang != language;
    co_await Languages::ChangeLanguage(lang, tip, other, trans);
    if (changes) {
        for (const StructureRef& structure : Scene1GlobalsCommon::GalacticTree) structure->TRANSLATED_NAME = Absent;
        StartTask(
            CommonGlobals::POSTNomList(ServerUri(Endpoint::Nomenclators), lang, "NOM", subtypes_, [](bool succeeded) {
                // This reply lacks subtypes that other scenes need, so it must not pass for the full one.
                if (succeeded) CommonGlobals::DeleteVersion();
            }));
    }
    language = lang;
}

namespace S1 {
namespace {

constexpr float TranslationSeconds = 2;

// The English text must be the type, a space and a last word ending in a bracket: "Open cluster
// (12)" splits at its last space into "Open cluster" and "(12)". The count is not compared.
bool IsLabelOf(const SaveTranslations& pair, const std::string& type) {
    const std::size_t space = pair.ENGLISH.rfind(' ');
    return space != std::string::npos && space > 0 && pair.ENGLISH.substr(0, space) == type &&
           pair.ENGLISH.ends_with(')');
}

// Returns the English texts of the rows that no stored pair translates with their present count.
std::vector<std::string> RelabelCategories(const TranslationPairs& pairs) {
    std::vector<std::string> missing;
    for (const Ref<Object>& row : Scene1Globals::categories) {
        if (!row) continue;
        const std::string& english = row->Get<ListItem>().englishText;
        std::string text = english;
        bool current = false;
        for (const auto& pair : pairs) {
            // A pair with another count lends its text until the exact one turns up. For the row
            // "Open cluster (12)", a pair for "Open cluster (9)" is shown, but the row still
            // counts as missing.
            if (current || !IsLabelOf(*pair, row->name)) continue;
            text = pair->TRANSLATION;
            current = pair->ENGLISH == english;
        }
        row->Get<Text>().SetText(text);
        if (!current) missing.push_back(english);
    }
    return missing;
}

}  // namespace

LanguagesS1::LanguagesS1()
    : GalaxyLanguages({"GalaxyType", "AtmosphereClass", "CompositionClass", "Constellation", "DiskType",
                       "HabitableClass", "PlanetClass", "SimbadType", "SpectralClass", "SpectralInfo", "SystemType",
                       "YerkesClass", "ZoneClass", "Catalog", "NSType"}) {}

Task LanguagesS1::ChangeLanguage(std::string lang, bool tip, bool other, bool trans) {
    co_await GalaxyLanguages::ChangeLanguage(lang, tip, other, trans);
    UpdateCats();
}

void LanguagesS1::UpdateCats() {
    // An earlier run may still be waiting or requesting, and only the latest may go on.
    relabelling_.Stop();
    relabelling_ = StartTask(UpdateCategoriesAfterTranslations());
}

// The result refers either to the argument or into shownNames_, so it must not be kept beyond the
// argument's life or the next ApplyStoredPairs, which clears the map.
const std::string& LanguagesS1::ShownName(const std::string& name) const {
    const auto found = shownNames_.find(name);
    return found == shownNames_.end() ? name : found->second;
}

std::vector<std::string> LanguagesS1::ApplyStoredPairs() {
    // With no pairs, the rows go back to their English texts and ShownName returns names
    // unchanged.
    const TranslationPairs pairs = language == "en" ? TranslationPairs() : StoredPairs();
    std::vector<std::string> missing = RelabelCategories(pairs);
    shownNames_.clear();
    for (const StructureRef& structure : Scene1GlobalsCommon::GalacticTree) {
        if (!HasProperName(*structure)) continue;
        const auto pair = std::ranges::find_if(pairs, [&](const auto& p) { return p->ENGLISH == structure->NAME; });
        if (pair == pairs.end()) {
            missing.push_back(structure->NAME);
        } else {
            shownNames_.emplace(structure->NAME, (*pair)->TRANSLATION);
        }
    }
    onNamesChanged();
    return missing;
}

Task LanguagesS1::UpdateCategoriesAfterTranslations() {
    ApplyStoredPairs();
    co_await Seconds{TranslationSeconds};
    const std::vector<std::string> missing = ApplyStoredPairs();
    // In English all the texts count as missing, so the list alone cannot tell whether to send a
    // request.
    if (missing.empty() || language == "en" || !Saves().KeyExists(CommonGlobals::SavedTranslationsKey())) co_return;
    // The catalogue had not arrived yet when the scene's texts were translated.
    const Completion apply = [this](bool) { ApplyStoredPairs(); };
    const NullableString name = "Categories";
    co_await CommonGlobals::POSTTranslations(ServerUri(Endpoint::Translation), language, TranslationQuery(missing),
                                             name, apply);
}

}  // namespace S1
}  // namespace Zentara::GalaxyScene
