#pragma once

#include "galaxy/languages/languages_s1.h"
#include "galaxy/panel/new_info_panel_s1.h"
#include "scenes/galaxy/galaxy_space.h"
#include "scenes/shared/settings_panel.h"

namespace Zentara::GalaxyScene::S1 {

// The template of a structure in a grid.
Object& AddStructureCell(Object& parent);

// The category list with its grid, named "Categories".
View& AddCategorySheet(const Scenes::Shell& shell, Scene1Globals& globals, LanguagesS1& languages);

// The info sheet with its pictures. "GoTo InfoPanel" opens it.
Scenes::Sheet AddGalaxyInfoSheet(const Scenes::Shell& shell, NewInfoPanelS1& panel);

// The language, the Sun's marker and the start scene.
void AddGalaxySettings(const Scenes::Shell& shell, Object& section);

// A row that opens the list of languages.
void AddLanguagePicker(const Scenes::Shell& shell, Object& section);

}  // namespace Zentara::GalaxyScene::S1
