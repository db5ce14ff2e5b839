/*
 * Builds the shell with no galaxy or system in it: a settings button and panel, two popups and a
 * loading screen that stays up until "FinishLoading" arrives. The parts hang on the Shell made
 * first, and FinishShell closes the build.
 */
#include "scenes/shell_scene.h"

#include "core/languages/languages.h"
#include "engine/scene/events.h"
#include "scenes/shared/loading_screen.h"
#include "scenes/shared/settings_panel.h"

namespace Zentara {

void BuildShellScene(Object& root) {
    using namespace Scenes;
    const Shell shell = AddShell(root, SystemOtherStrings());
    root.Add<Languages>();

    auto& opener = root.Add<ToggleSettings>();
    RectOf(AddSettingsButton(shell.hud, opener)).Place(Placement::Hug(Anchor::TopRight, {0, Space::Large}));
    const SettingsPanel settings = AddSettingsPanel(shell, opener);
    AddStartSceneChooser(settings.sceneSection, shell.globals);
    AddTransitionSwitch(settings.sceneSection);
    // One word serves as both event and popup name.
    for (const char* popup : {"ServerDown", "NoObj"}) ShowPopupOn(popup, popup);

    const LoadingScreen loading = AddLoadingScreen(root);
    loading.panel.Child(LoadingPanel::StatusLabel).Get<Text>().SetText("Reading the catalogue…");
    // Needs at least one tip in the list.
    loading.tip.SetText(shell.globals.TipList.front());
    OnEvent("FinishLoading").Connect([&panel = loading.panel] { panel.SetActive(false); });
    FinishShell(shell);
}

}  // namespace Zentara
