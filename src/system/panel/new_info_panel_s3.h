#pragma once

#include "info/panel/new_info_panel.h"
#include "system/controller/scene3.h"
#include "system/pin/system_warp_pin.h"

namespace Zentara::SectorScene::S3 {

// The system scene's info panel: the built system, one of its bodies, or a system picked in the sector view.
class NewInfoPanelS3 : public NewInfoPanel {
public:
    Ref<Scene3> scene3Script;
    // Whether there is a body to compare.
    Ref<SystemWarpPin> pinExtraScript;
    // Raised when the current object's record is to be had nowhere.
    Signal<> onUnavailable;

    void ShowInfo() override;
    void CreateComparison() override;

    // Hides whichever view is on show, until ShowScenes.
    void HideScenes();
    void ShowScenes();
    void SetSC2() { sc = SectorView; }
    void SetSC3() { sc = SystemView; }

private:
    static constexpr int SectorView = 2, SystemView = 3;

    static bool Holds(const ObjectInfo* record, const std::string& name);
    void AfterRequest(const std::string& name, bool succeeded);
    void Build();
    void ShowCompareControl();

    int sc = SystemView;
    TaskHandle request_;
};

}  // namespace Zentara::SectorScene::S3
