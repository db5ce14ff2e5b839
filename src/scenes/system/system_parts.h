#pragma once

#include "scenes/shared/hud.h"
#include "scenes/shared/info_sheet.h"
#include "scenes/system/system_space.h"
#include "system/controller/scene3.h"
#include "system/panel/new_info_panel_s3.h"
#include "system/pin/system_warp_pin.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {

// The entries that this scene appends to its OtherStrings.
enum SystemSceneString : int { SectorTitle = OtherString::SharedCount };

// The objects of the system scene that its panels bind to. Each panel is one function that takes these; it is a
// bundle of references, so a lambda may keep a copy.
struct SystemParts {
    Scenes::Shell shell;
    Scenes::Hud hud;
    SystemSpace space;
    Scene3Globals& globals;
    Scene3& controller;
    SystemWarpPin& pin;
    Scenes::PinCard card;
};

// The buttons of the bar and of the pin's card. The pin shows and hides them by its stage.
struct SystemButtons {
    Button &galaxy, &exitSystem, &exitSubSystem, &exitOrbit;
    // The card's info button clicks this one, also while it is hidden.
    Button& info;
    Button &visitBody, &centreBody, &visitSystem, &centreSystem;
};
SystemButtons AddSystemButtons(const SystemParts& parts);

// The info panel and its sheet, which the info button opens.
struct SystemInfo {
    NewInfoPanelS3& panel;
    Scenes::InfoSheet sheet;
};
SystemInfo AddSystemInfo(const SystemParts& parts, const SystemButtons& buttons);

// The time slider with its pause button, and the distance under the title.
void AddTimeControl(const SystemParts& parts);
// The sector's caption, its buttons in the bar, the sheet "SectorView" and the star-name modes.
void AddSectorControls(const SystemParts& parts);
// The sector's cube and mid-plane, drawn round its stars.
void AddSectorFrame(const SystemParts& parts);
// What lies over the sky for a while: the veil between two views, the spinner, the shade and the discovery tip.
void AddOverlays(const SystemParts& parts);

// The Sun's system under its name in the user's language, wherever the scene shows it.
void AddSolarSystemName(const SystemParts& parts, Text& sheetTitle);

// Keeps an object switched on in just these stages.
void ShowDuring(SystemWarpPin& pin, Object& object, std::vector<Stage> stages);

}  // namespace Zentara::SectorScene::S3
