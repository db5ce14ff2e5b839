/*
 * Runs the galaxy scene's start-up and switches between the galaxy view, the map and the close-up.
 * OnCreate opens the loading and has RedoNomenclators start Refresh, which falls back to the
 * packed catalogue without an answer, updates the structures and hands over to GenerateGalaxy,
 * where the view is built and the loading ends. The view methods share Scene1Globals::is2DMap,
 * which ShowFlaggedView turns into enabled roots and active children, so the flag must be set
 * before that call.
 */
#include "galaxy/startup/scene1.h"

#include "core/languages/languages.h"
#include "core/net/request_runner.h"
#include "core/replies/nomenclator_reply.h"
#include "core/view/screen_rules.h"
#include "engine/device/device.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "galaxy/startup/startup_steps.h"
#include "galaxy/state/scene1_globals.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

constexpr std::string_view PackedStructures = "GalacticStructures/GalStructuresS1.bytes";

void ReadStoredNomenclators() {
    // With nothing stored, the galaxy types stay as they are.
    if (!Saves().KeyExists("Nomenclators")) return;
    CommonGlobals::GalaxyTypes = ReadGalaxyTypes(Json::Parse(Saves().Load<std::string>("Nomenclators")));
    Saves().Save("GalaxyType", CommonGlobals::GalaxyTypes);
    CommonGlobals::CheckNomenclators();
}

}  // namespace

void Scene1::OnCreate() {
    loading_.Open();
    slider->RunTo(0.1f);
    ScaleStarfieldsToMemory(GalaxyRoot().Child(GalaxyChild::MilkyWay));
    RequestSolarSystem();
    slider->RunTo(0.33f);
    ShowStoredTexts();
    InitLandscapeSupport();
    KeepScreenAwake(true);
    RedoNomenclators(Languages::language);
}

void Scene1::OnPause(bool paused) {
    if (!paused) InitLandscapeSupport();
}

void Scene1::RequestSolarSystem() {
    StartTask(CommonGlobals::GETObjectInfo(ObjectInfoUri(KnownName::SolarSystem), [this](bool succeeded) {
        if (succeeded) CommonGlobals::KeepSolarSystem();
        // Or-ed in, so that a success here does not clear a failure that Refresh has noted.
        serverIsDown |= !succeeded;
    }));
}

void Scene1::ShowStoredTexts() {
    tipLabel->SetText(LoadingTip());
    Languages::RestoreStoredTexts();
    ShowLoadingStatus(*loadingParent, OtherString::LoadingStarted);
}

void Scene1::RedoNomenclators(const std::string& language) {
    Languages::language = Languages::OrStored(language);
    const bool hasSystemScene = World::Get().SceneCount() > 1;
    SolarSystemButton->SetActive(hasSystemScene);
    // The old refresh must stop first, or two of them would write the same catalogue and each
    // build the view.
    refresh_.Stop();
    refresh_ = StartTask(Refresh(hasSystemScene ? "VantorNom" : "S1Nom"));
}

// The set's name is taken by value, because the coroutine still needs it after the caller's
// argument is gone.
Task Scene1::Refresh(std::string nomenclatorSet) {
    bool answered = false;
    const Completion note = [&answered](bool succeeded) { answered = succeeded; };
    const NomenclatorVersion version{Saves().Load("NomVer", 0), nomenclatorSet};
    co_await CommonGlobals::POSTDBstatsV2(ServerUri(Endpoint::Statistics), Languages::language, version, Absent, note);

    // Whatever cannot be read or stored, the loading must end.
    const auto goOffline = [this] {
        serverIsDown = true;
        Guarded([] { UsePackedCatalogue(PackedStructures); });
    };
    // The packed tree drops the stored version, so RefreshStructures below still asks for the
    // server's structures if a newer version is on offer.
    if (!answered) goOffline();
    // A stored reply takes precedence over the packed galaxy types that goOffline may just have
    // set.
    Guarded(ReadStoredNomenclators);
    bool structuresAreServers = false;
    co_await StartTask(
        RefreshStructures({}, [&structuresAreServers](bool current) { structuresAreServers = current; }));
    // A first download that failed leaves nothing to show, and so does a server that answered every request well
    // with nothing; that server is not gone, but of no use.
    if (answered && Scene1GlobalsCommon::GalacticTree.empty()) {
        if (structuresAreServers) NoteUnusableAnswer();
        goOffline();
    }
    co_await GenerateGalaxy();
}

Task Scene1::GenerateGalaxy() {
    ShowLoadingStatus(*loadingParent, OtherString::LoadingUnderWay);
    slider->RunTo(0.7f);
    co_await Seconds{0.1f};
    RaiseEvent("Create CategoryList");
    RaiseEvent("SpawnGalaxies");
    ResetToNormal();
    slider->RunTo(1);
    ShowLoadingStatus(*loadingParent, OtherString::LoadingDone);
    loadingParent->SetActive(false);
    loading_.End();
    onLoaded();
    // Raised last, when the view already stands on whatever data could be had.
    if (serverIsDown) RaiseEvent("ServerDown");
}

void Scene1::ResetToNormal() {
    for (Object* root : {&GalaxyRoot(), &*Scene1Globals::Instance().TwoDParent}) {
        root->SetRotation(Euler(-40, -15, 10));
        root->localScale = Vec3(NormalScale);
    }
}

void Scene1::View3D() {
    // is2DMap is left alone here, so that Exit3DView can return to the view that the close-up was
    // opened from.
    scene1Root->SetEnabled(false);
    twoDMapRoot->SetEnabled(false);
    clusterRoot->SetEnabled(true);
    // The close-ups hang under the galaxy root, and must not inherit its zoom.
    scene1Root->Owner().localScale = Vec3(NormalScale);
}

void Scene1::Exit3DView() {
    ShowFlaggedView();
    CommonGlobals::DestroyObjectsInList(Scene1Globals::StarPins);
    CommonGlobals::DestroyObjectsInList(Scene1Globals::CustomStars);
    scene1Root->Owner().localScale = twoDMapRoot->Owner().localScale = Vec3(NormalScale);
    clusterRoot->Owner().localScale = Vec3(CloseUpScale);
}

void Scene1::FlipScene(bool isFromButton) {
    // The flag flips before anything else, as ShowFlaggedView and RespawnView both read it.
    const bool toMap = Scene1Globals::is2DMap = !Scene1Globals::is2DMap;
    SetAllActive(Scene1Globals::Scene1Pins, !toMap);
    SetAllActive(Scene1Globals::OrionPins, toMap);
    ShowFlaggedView();
    // The rebuild centres on the current object, so its name must be set before RespawnView.
    if (isFromButton) SetCurrentObject(toMap ? KnownName::SolarSystem : KnownName::MilkyWayTitle);
    Scene1Globals::RespawnView();
}

void Scene1::ShowFlaggedView() {
    Scene1Globals& globals = Scene1Globals::Instance();
    const bool map = Scene1Globals::is2DMap;
    if (map) {
        SetChildrenActive(GalaxyRoot(), false);
    } else {
        // The flag is already false in this branch, so the call does not change it; it shows the
        // Milky Way and the children after the close-ups.
        globals.DeactivateExceptFor(GalaxyChild::MilkyWay, GalaxyRoot());
    }
    SetChildrenActive(*globals.TwoDParent, map);
    twoDMapRoot->SetEnabled(map);
    scene1Root->SetEnabled(!map);
    clusterRoot->SetEnabled(false);
}

}  // namespace Zentara::GalaxyScene::S1
