/*
 * Builds the info panel with its sheet and connects them to the info button, the controller and
 * the pin. Queries from the controller and the pin both go to QueryWikipedia, while a stage change
 * hides the sheet, and hiding it calls ShowScenes.
 */
#include "core/shell/popup_text.h"
#include "engine/scene/events.h"
#include "scenes/shared/info_sheet.h"
#include "scenes/system/system_parts.h"

namespace Zentara::SectorScene::S3 {

SystemInfo AddSystemInfo(const SystemParts& parts, const SystemButtons& buttons) {
    auto& panel = parts.shell.root.AddChild("Info").Add<NewInfoPanelS3>();
    panel.scene3Script = parts.controller;
    panel.pinExtraScript = parts.pin;
    const Scenes::InfoSheet info = Scenes::AddInfoSheet(parts.shell, panel);
    View& view = info.sheet.view;

    buttons.info.onClick.Connect(view, &View::Show);
    view.onHide.Connect(panel, &NewInfoPanelS3::ShowScenes);
    panel.onUnavailable.Connect([&view] {
        // Tested before Hide, which would make the answer false. A failure while the sheet is
        // closed raises no popup.
        if (view.IsShown()) PopupText::CreatePopup("NoInternet");
        view.Hide();
    });

    parts.controller.onQuery.Connect(panel, &NewInfoPanel::QueryWikipedia);
    parts.pin.onQuery.Connect(panel, &NewInfoPanel::QueryWikipedia);
    // The sky stays in reach above the sheet; what is picked there takes over the panel.
    parts.pin.onQuery.Connect([&view, &panel](const std::string&) {
        if (view.IsShown()) panel.ShowInfo();
    });
    parts.pin.onStage.Connect(view, &View::Hide);
    OnEvent("Set SC2").Connect(panel, &NewInfoPanelS3::SetSC2);
    OnEvent("Set SC3").Connect(panel, &NewInfoPanelS3::SetSC3);
    return {panel, info};
}

}  // namespace Zentara::SectorScene::S3
