#pragma once

#include "core/languages/languages.h"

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

// That of the current scene, which also relabels the category list.
class LanguagesS1 : public GalaxyLanguages {
public:
    LanguagesS1();

    void UpdateCats();

protected:
    Task ChangeLanguage(std::string lang, bool tip, bool other, bool trans) override;

private:
    Task UpdateCategoriesAfterTranslations();

    TaskHandle relabelling_;
};

}  // namespace S1
}  // namespace Zentara::GalaxyScene
