#pragma once

#include "scenes/shared/settings_panel.h"

namespace Zentara::Scenes {

// The frame round the sky: a title at the top left, the settings at the top right and the controls along the bottom.
struct Hud {
    Text& title;       // the scene's TitleText
    Object& subtitle;  // a row under it
    Button& settingsButton;
    SettingsPanel settings;
    // A column for wide controls: over the bar in portrait, at the bottom right in landscape.
    Object& dock;
    // A row of up to six AddRoundButtons. In landscape it stands at the left, clear of the sheets.
    Object& bar;
};
Hud AddHud(const Shell& shell, ToggleSettings& opener);

// They keep the title, and unless told otherwise the bar, legible when the sky behind them is busy.
void AddEdgeShades(const Shell& shell, bool underTheBar = true);

// A panel in the middle of the sky.
Object& AddEmptySectorNotice(Object& parent);

// A ring on the picked target, and a card by it that stays on screen and clear of the frame.
struct PinCard {
    Object& root;
    Object& card;
    Image& icon;
    Text& name;
    Button& close;    // named "Deselect"
    Object& summary;  // a row; it takes no room while it is empty
    Object& actions;  // a row for AddPinAction
};
// Sets the pin's `parent`, `rect`, `title` and `group`. The pin may sit on any object.
PinCard AddPinCard(const Shell& shell, const Hud& hud, TargetLabel& pin);
Button& AddPinAction(const PinCard& pin, const Caption& caption, std::string_view icon, bool primary = false);

}  // namespace Zentara::Scenes
