/*
 * Runs the system view from start-up through each system opened later. OnCreate restores texts and
 * settings and sends the statistics request, whose answer leads to a request for the Solar System.
 * A requested system passes from GetSystemInfo to AfterSystemRequest, which turns to the packed
 * files on failure, and then to ShowStoredSystem, which builds it. These steps hand the record
 * over through the saves, under "ObjectInfo", while shown_ keeps the last one that was built, as
 * the way back when another cannot be.
 */
#include "system/controller/scene3.h"

#include <algorithm>
#include "core/languages/languages.h"
#include "core/net/request_runner.h"
#include "engine/base/log.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "info/panel/number_text.h"
#include "system/controller/packed_systems.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

// Metres of camera distance for each AU that the label shows.
constexpr float MetresPerShownAu = 405365686272.0f;

std::shared_ptr<ObjectInfo> FindNamed(const RecordList<ObjectInfo>& records, const std::string& name) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record->NAME == name; });
    return found == records.end() ? nullptr : *found;
}

std::shared_ptr<ObjectInfo> StoredSystem() {
    return Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfo");
}

bool IsSolarSystemAtHand() {
    const auto& current = CommonGlobals::currentObjectInfo;
    // Both copies are checked because the info panel can overwrite the stored one. KeyExists comes
    // before StoredSystem, whose result is dereferenced.
    return current && current->NAME == SolarSystemName && Saves().KeyExists("ObjectInfo") &&
           StoredSystem()->NAME == SolarSystemName;
}

}  // namespace

void Scene3::OnCreate() {
    Scene2Common::OnCreate();
    loading_.Open();
    slider->RunTo(0.33f);
    ShowLoadingStatus(*loadingParent, OtherString::LoadingStarted);
    RestoreTips();
    // A missing "tutorial" entry counts as true, so the tutorial is skipped only once false has
    // been stored.
    if (SkipTutorial && !Saves().Load("tutorial", true)) SkipTutorial->Click();
    RestoreStarNames();
    RedoNomenclators(Languages::language);
    BackToGalaxyButton->SetActive(World::Get().SceneCount() > 1);
}

void Scene3::RestoreTips() {
    CommonGlobals& globals = CommonGlobals::Instance();
    Languages::RestoreStoredTable("TipList", globals.TipList);
    Languages::RestoreStoredTable("TipStrings", globals.TipStrings);
    Languages::RestoreStoredTable("TutorialStrings", globals.TutorialStrings);
    // Appended before the shuffle, so TipStrings gets the tips in their stored order and only
    // TipList is mixed.
    globals.TipStrings.insert(globals.TipStrings.end(), globals.TipList.begin(), globals.TipList.end());
    CommonGlobals::Shuffle(globals.TipList);
    tipText->SetText(globals.TipList.at(0));
}

void Scene3::RestoreStarNames() {
    const int mode = Scene3Globals::showAllStarNames = Saves().Load<int>("AllStarNames", StarNames::Familiar);
    // A mode that has no toggle leaves them as they are; the group switches the others off.
    for (const auto& [toggle, itsMode] : {std::pair{NoneStarNames, StarNames::None},
                                          {FamiliarStarNames, StarNames::Familiar},
                                          {AllStarNames, StarNames::All}}) {
        if (mode == itsMode) toggle->SetOnSilently(true);
    }
}

void Scene3::RedoNomenclators(const std::string& language) {
    const NomenclatorVersion version{Saves().Load("NomVer", 0), World::Get().SceneCount() > 1 ? "VantorNom" : "S3Nom"};
    refresh_.Stop();
    refresh_ =
        StartTask(CommonGlobals::POSTDBstatsV2(ServerUri(Endpoint::Statistics), Languages::OrStored(language), version,
                                               Absent, [this](bool succeeded) { AfterNomenclators(succeeded); }));
}

void Scene3::AfterNomenclators(bool succeeded) {
    // The nomenclators must be in place before the event announces them and before a system is
    // requested.
    AdoptNomenclators(succeeded);
    RaiseEvent("Set Nomenclators");
    ShowLoadingStatus(*loadingParent, OtherString::LoadingUnderWay);
    slider->RunTo(0.7f);
    onQuery(std::string(SolarSystemName));
    GetSystemInfo(std::string(SolarSystemName));
}

void Scene3::TriggerGetSystemInfo() {
    const auto name = Saves().Load<std::string>("SystemNameToGO");
    onQuery(name);
    if (name != SolarSystemName || !IsSolarSystemAtHand()) return GetSystemInfo(name);
    request_.Stop();
    // This path bypasses GetSystemInfo, so it stops the pending request and raises onOpening
    // itself; ShowStoredSystem raises the matching onOpened.
    onOpening();
    ShowStoredSystem(true);
}

void Scene3::GetSystemInfo(const std::string& sysname) {
    request_.Stop();
    onOpening();
    CommonGlobals::Instance().TitleText->SetText(sysname);
    // The name is captured by value, because the answer comes after the caller's string may have
    // gone.
    const auto done = [this, sysname](bool succeeded) { AfterSystemRequest(sysname, succeeded); };
    request_ = StartTask(CommonGlobals::GETObjectInfo(ObjectInfoUri(sysname), done));
}

void Scene3::AfterSystemRequest(const std::string& sysname, bool succeeded) {
    // Once set, the flag stays set: a later success does not clear it.
    serverIsDown |= !succeeded;
    bool found = succeeded;
    // found is still false here, and stays so when the look-up throws before it returns.
    if (!succeeded) Guarded([&] { found = UseLocalDatabase(sysname); });
    if (found && sysname == SolarSystemName) CommonGlobals::KeepSolarSystem();
    ShowStoredSystem(found, succeeded);
}

void Scene3::ShowStoredSystem(bool found, bool answered) {
    // StoredSystem is passed as a function, not called here, so that an exception from loading the
    // record is caught in TryToBuild as well.
    if (!found || !TryToBuild(StoredSystem)) {
        if (answered) NoteUnusableAnswer();
        // The way here may have cleared the last system's names away, so it is built anew.
        if (shown_) TryToBuild([this] { return shown_; });
        // The encyclopedia may already have been asked about the system that failed, so it is
        // turned back to the one on show.
        if (shown_) onQuery(shown_->NAME);
        RaiseEvent("ServerDown");
    }
    // From here on success and failure run alike, or a failed request would leave the loading view
    // up.
    ResetBackToSystemName();
    onOpened();
    ShowLoadingStatus(*loadingParent, OtherString::LoadingDone);
    loading_.End();
    StartTask(DelayedLoadingFinish());
}

bool Scene3::TryToBuild(const std::function<std::shared_ptr<ObjectInfo>()>& record) {
    try {
        CommonGlobals::currentObjectInfo = record();
        SystemSpawner->CreateSystem(CommonGlobals::currentObjectInfo);
        // Set only after CreateSystem has returned: if it throws, shown_ still holds the last
        // system that could be built.
        shown_ = CommonGlobals::currentObjectInfo;
        UpdateDistance();
        return true;
    } catch (const std::exception& error) {
        Log(std::string(error.what()) + "\nServer is down, cannot create settings file.");
        return false;
    }
}

bool Scene3::UseLocalDatabase(const std::string& sysname) {
    // Read on first need and kept for later calls; an empty result is read again next time.
    if (LocalObjectInfos.empty()) LocalObjectInfos = ReadPackedComponents();
    const auto tree = FindNamed(LocalObjectInfos, sysname);
    const auto listed = FindNamed(ReadPackedSector(Scene3Globals::Sector()), sysname);
    if (!tree && !listed) return false;

    // The component tree is preferred to the sector's plainer record. It is copied, so that
    // setting the sector below does not alter the kept list.
    const auto system = tree ? NewRecord(*tree) : WithPlainStars(*listed);
    // The records of a sector file do not say where they lie.
    if (listed) {
        system->SECTORX = Scene3Globals::sectorX;
        system->SECTORY = Scene3Globals::sectorY;
        system->SECTORZ = Scene3Globals::sectorZ;
    }
    Saves().Save("ObjectInfo", system);
    return true;
}

void Scene3::UpdateDistance() {
    // A distance of 810731372544, twice the constant, gives 2.
    AUDistance->SetText(GeneralText(ZoomDistance->distance / MetresPerShownAu) + " AU");
}

void Scene3::LoadingFinished() {
    Owner().SetRotation(Euler(-25, 0, 180));
    slider->RunTo(1);
}

void Scene3::ResetBackToSystemName() {
    // Not the stored record: the info panel replaces that with whatever it looks up.
    const std::string name = shown_ ? shown_->NAME : std::string();
    CommonGlobals::Instance().InfoPanelCurrentObject->SetText(name);
    CommonGlobals::Instance().TitleText->SetText(name);
}

void Scene3::SaveAllStarNames(int savevalue) {
    Scene3Globals::showAllStarNames = savevalue;
    Saves().Save("AllStarNames", savevalue);
    if (Scene3Globals::Instance().Scene2->IsActiveSelf()) SectorSpawner->CheckSector();
}

Task Scene3::DelayedLoadingFinish() {
    // Leaves the final loading status readable for a second before the view is hidden.
    co_await Seconds{1};
    loadingParent->SetActive(false);
}

}  // namespace Zentara::SectorScene::S3
