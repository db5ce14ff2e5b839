#pragma once

#include "core/settings/setting_toggles.h"
#include "scenes/shared/shell.h"

namespace Zentara::Scenes {

// The settings sheet, named "SettingsView".
struct SettingsPanel {
    Sheet sheet;
    // Its first part, a column for the headings and rows that only one scene has.
    Object& sceneSection;
};

// `opener` is the component behind the settings button; the legacy scenes have their own kinds.
SettingsPanel AddSettingsPanel(const Shell& shell, ToggleSettings& opener);

// The round button that opens and closes the panel.
Button& AddSettingsButton(Object& parent, ToggleSettings& opener);

// For a scene's section.
void AddStartSceneChooser(Object& section, CommonGlobals& globals);
void AddTransitionSwitch(Object& section);

}  // namespace Zentara::Scenes
