#include "system/panel/new_info_panel_s3.h"

#include "engine/store/saves.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {

bool NewInfoPanelS3::Holds(const ObjectInfo* record, const std::string& name) {
    return record && Describes(*record, name);
}

void NewInfoPanelS3::ShowInfo() {
    request_.Stop();
    NewInfoPanel::ShowInfo();
    const std::string name = CurrentObject();
    if (Holds(objInfo.get(), name)) return Build();
    const auto done = [this, name](bool succeeded) { AfterRequest(name, succeeded); };
    request_ = StartTask(CommonGlobals::GETObjectInfo(ObjectInfoUri(name), done));
}

void NewInfoPanelS3::AfterRequest(const std::string& name, bool succeeded) {
    if (name != CurrentObject()) return ShowInfo();
    // A look-up in the sector view has replaced the built system's record, which no packed file has under a body's
    // name.
    const auto& built = CommonGlobals::currentObjectInfo;
    if (!succeeded && !scene3Script->UseLocalDatabase(name) && Holds(built.get(), name))
        Saves().Save("ObjectInfo", built);
    Holds(Saves().Load("ObjectInfo", std::shared_ptr<ObjectInfo>()).get(), name) ? Build() : onUnavailable();
}

void NewInfoPanelS3::Build() {
    CreateInfoPanelSections();
    CreateComparison();
}

void NewInfoPanelS3::CreateComparison() {
    NewInfoPanel::CreateComparison();
    ShowCompareControl();
}

// A body of the system view is compared. Without a row its tab would show the pictures of the last comparison.
void NewInfoPanelS3::ShowCompareControl() {
    CompareButton->SetActive(sc == SystemView && pinExtraScript->HoldsBody() && HasComparison());
}

void NewInfoPanelS3::HideScenes() {
    const Scene3Globals& globals = Scene3Globals::Instance();
    if (!globals.Scene2->IsActiveSelf() && !globals.Scene3->IsActiveSelf()) return;
    sc = globals.Scene2->IsActiveSelf() ? SectorView : SystemView;
    (sc == SectorView ? globals.Scene2 : globals.Scene3)->SetActive(false);
    ShowCompareControl();
}

void NewInfoPanelS3::ShowScenes() {
    const Scene3Globals& globals = Scene3Globals::Instance();
    // A view that has come on show meanwhile takes the hidden one's place.
    if (globals.Scene2->IsActiveSelf() || globals.Scene3->IsActiveSelf()) return;
    (sc == SectorView ? globals.Scene2 : globals.Scene3)->SetActive(true);
    ShowCompareControl();
}

}  // namespace Zentara::SectorScene::S3
