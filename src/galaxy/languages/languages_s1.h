#pragma once

#include <map>

#include "core/languages/languages.h"
#include "engine/scene/signal.h"

namespace Zentara::GalaxyScene {

// The language change of a galaxy scene: it also drops the structures' translated names and fetches nomenclators.
class GalaxyLanguages : public Languages {
protected:
    // The nomenclator subtypes to fetch.
    explicit GalaxyLanguages(std::vector<std::string> subtypes) : subtypes_(std::move(subtypes)) {}

    Task ChangeLanguage(std::string lang, bool tip, bool other, bool trans) override;

private:
    std::vector<std::string> subtypes_;
};

namespace S1 {

// That of the current scene, which also relabels the category list and translates the structures' names.
class LanguagesS1 : public GalaxyLanguages {
public:
    // What ShownName gives may have changed.
    Signal<> onNamesChanged;

    LanguagesS1();

    void UpdateCats();
    // What the user reads for the structure of that name.
    const std::string& ShownName(const std::string& name) const;

protected:
    Task ChangeLanguage(std::string lang, bool tip, bool other, bool trans) override;

private:
    Task UpdateCategoriesAfterTranslations();

    // Returns the English texts for which no pair is stored.
    std::vector<std::string> ApplyStoredPairs();

    std::map<std::string, std::string> shownNames_;
    TaskHandle relabelling_;
};

}  // namespace S1
}  // namespace Zentara::GalaxyScene
