#pragma once

#include "core/net/loading_deadline.h"
#include "core/view/loading_bar.h"
#include "engine/space/zoom_controls.h"
#include "engine/ui/toggle.h"
#include "system/builder/floating_spawner_system.h"
#include "system/controller/scene2_common.h"
#include "system/sector/floating_spawner_sector.h"

namespace Zentara::SectorScene::S3 {

// The system scene's controller, on the root of the system view: it starts the scene and opens star systems.
class Scene3 : public Scene2Common {
public:
    Ref<SliderRunTo1> slider;
    Ref<Object> BackToGalaxyButton;
    Ref<Toggle> AllStarNames, FamiliarStarNames, NoneStarNames;
    Ref<Button> SkipTutorial;
    Ref<FloatingSpawnerSystem> SystemSpawner;
    Ref<FloatingSpawnerSector> SectorSpawner;
    Ref<DistanceKeeper> ZoomDistance;
    Ref<Text> AUDistance, tipText;

    // Before a system is asked for, and when the answer has been dealt with, whatever it was.
    Signal<> onOpening, onOpened;
    // The name that the encyclopedia is to be asked about.
    Signal<const std::string&> onQuery;

    // Refreshes the statistics and the nomenclators, and then opens the Solar System. Empty means the stored language.
    void RedoNomenclators(const std::string& language);
    // Opens the system named under "SystemNameToGO".
    void TriggerGetSystemInfo();
    // A later call replaces one that is still waiting for its answer.
    void GetSystemInfo(const std::string& sysname);
    // Stores the packed record of that name under "ObjectInfo". False when there is none.
    bool UseLocalDatabase(const std::string& sysname);

    void UpdateDistance();
    void LoadingFinished();
    void ResetBackToSystemName();
    void SaveAllStarNames(int savevalue);

protected:
    void OnCreate() override;

private:
    void RestoreTips();
    void RestoreStarNames();
    void AfterNomenclators(bool succeeded);
    void AfterSystemRequest(const std::string& sysname, bool succeeded);
    // `answered`: the stored record has just come from the server.
    void ShowStoredSystem(bool found, bool answered = false);
    bool TryToBuild(const std::function<std::shared_ptr<ObjectInfo>()>& record);
    Task DelayedLoadingFinish();

    RecordList<ObjectInfo> LocalObjectInfos;
    std::shared_ptr<ObjectInfo> shown_;
    TaskHandle refresh_, request_;
    LoadingDeadline loading_;
};

}  // namespace Zentara::SectorScene::S3
