#pragma once

#include "legacy/panel/info_panel_variants.h"
#include "legacy/view/panel_toggles.h"
#include "scenes/shared/hud.h"

namespace Zentara::Scenes {

// The view "InfoPanel", which "GoTo InfoPanel" shows and "HideInfoPanel" hides. While it is hidden the scene's title
// is the entry `idleTitle` of its OtherStrings.
GalaxyScene::InfoPanelS1Common& AddStructurePanel(const Shell& shell, const Hud& hud, int idleTitle);
GalaxyScene::InfoPanelS1Common& AddStarPanel(const Shell& shell, const Hud& hud, int idleTitle);

// Whether the panel has taken the back key that is being handled.
bool InfoPanelTookBack();

// Binds a sheet to its toggle and to the events that close it. It gives way to the info panel.
void BindSheet(View& sheet, PanelToggle& toggle, std::initializer_list<const char*> hideEvents);
// What the sheet's button does.
void ToggleSheet(View& sheet, PanelToggle& toggle);

}  // namespace Zentara::Scenes
