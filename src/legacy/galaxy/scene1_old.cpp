/*
 * Starts the legacy galaxy scene, ties the structure records to their objects and selects parts by
 * name. OnCreate launches a task that waits first for the statistics and then for the structures,
 * and opens the scene at the end. When the server fails, the packed structures are tried and the
 * scene opens all the same. Binding uses the tree in Scene1GlobalsCommon, while Scene1GlobalsOLD
 * loads a list of its own from the store.
 */
#include "legacy/galaxy/scene1_old.h"

#include "core/replies/nomenclator_reply.h"
#include "core/view/screen_rules.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "galaxy/picking/touch_highlights.h"
#include "galaxy/startup/startup_steps.h"
#include "legacy/view/change_pov.h"
#include "legacy/view/loading_steps.h"

namespace Zentara::GalaxyScene::S1OLD {
namespace {

void StoreGalaxyTypes() {
    // Without stored nomenclators the galaxy types already saved stay as they are.
    if (!Saves().KeyExists("Nomenclators")) return;
    Saves().Save("GalaxyType", ReadAllAsGalaxyTypes(Json::Parse(Saves().Load<std::string>("Nomenclators"))));
}

template <class Highlight>
void Bind(const StructureRef& record, const Object& parent, int highlightChild) {
    for (const Object* child : parent.Children()) {
        // Names must match exactly. The child at the given index must carry the highlight, which
        // then holds the record; a record without a namesake is passed over.
        if (child->name == record->NAME) child->Child(highlightChild).Get<Highlight>().GalObj = record;
    }
}

// Regions are sought under the Milky Way and satellites directly under the root; records of other
// types are not bound.
void BindRecords() {
    for (const StructureRef& record : Scene1GlobalsCommon::GalacticTree) {
        if (record->TYPE == StructureType::Region) {
            Bind<TouchSpiralCommon>(record, GalaxyRoot().Child(GalaxyChild::MilkyWay), HighlightChild::Region);
        } else if (record->TYPE == StructureType::Satellite) {
            Bind<TouchEllipticalCommon>(record, GalaxyRoot(), HighlightChild::Satellite);
        }
    }
}

}  // namespace

void Scene1OLD::OnCreate() {
    ScaleStarfieldsToMemory(GalaxyRoot().Child(GalaxyChild::MilkyWay));
    ShowLoadingStep(*loadingParent, LoadingStep::Started);
    tipLabel->SetText(LoadingTip());

    // The key's presence counts, not its value. It must be checked before the save below, or even
    // the first start would look like a later one.
    if (Saves().KeyExists("FirstTime")) CommonGlobals::firstTime = false;
    Languages::RestoreStoredTexts();
    Saves().Save("FirstTime", false);
    InitLandscapeSupport();
    KeepScreenAwake(true);
    ShowLoadingStep(*loadingParent, LoadingStep::UnderWay);
    StartTask(Start());
}

void Scene1OLD::OnPause(bool paused) {
    if (!paused) InitLandscapeSupport();
}

Task Scene1OLD::Start() {
    co_await RequestStatistics(Languages::language);
    // Whatever cannot be read or stored, the loading must end.
    Guarded(StoreGalaxyTypes);
    const std::vector<std::string> types = {StructureType::Region, StructureType::Satellite};
    co_await StartTask(RefreshStructures(types));
    // An empty tree counts as a failure too. The flag keeps the packed structures from being
    // loaded a second time when the statistics request has already failed.
    if (Scene1GlobalsCommon::GalacticTree.empty() && !serverIsDown) GoOffline();
    OpenScene();
}

// The language is taken by value, because the coroutine may go on after the caller's string is
// gone.
Task Scene1OLD::RequestStatistics(std::string language) {
    const NomenclatorVersion version{Saves().Load("NomVer", 0), "OLDNom"};
    const Completion answered = [this](bool succeeded) {
        if (!succeeded) GoOffline();
    };
    co_await CommonGlobals::POSTDBstatsV2(ServerUri(Endpoint::Statistics), language, version, Absent, answered);
}

void Scene1OLD::GoOffline() {
    // Set before the packed files are tried, so OpenScene reports the outage whether or not they
    // can be read.
    serverIsDown = true;
    Guarded([] { UsePackedCatalogue(PackedStructures); });
}

void Scene1OLD::RedoNomenclators(const std::string& language) {
    StartTask(RefreshNomenclators(Languages::OrStored(language)));
}

Task Scene1OLD::RefreshNomenclators(std::string language) {
    co_await RequestStatistics(language);
    // Runs after the answer, whether the request succeeded or the packed files had to stand in.
    CommonGlobals::CheckNomenclators();
}

void Scene1OLD::OpenScene() {
    // A failed binding is only logged. Records bound before it keep their objects, and the loading
    // still reaches its last step.
    try {
        BindRecords();
    } catch (const std::exception& error) {
        Log(std::string(error.what()) + "\nCannot set Galactic Objects.");
    }
    ShowLoadingStep(*loadingParent, LoadingStep::Done);
    onOpened();
    if (serverIsDown) RaiseEvent("ServerDown");
}

void Scene1OLD::DeselectAll() {
    Scene1GlobalsOLD::DeselectAll(Owner());
}

void Scene1GlobalsOLD::OnCreate() {
    Singleton::OnCreate();
    GalacticTree = Saves().Load("GalacticStructures", GalacticTree);
    const int starts = Saves().Load("AppCounter", 0) + 1;
    Saves().Save("AppCounter", starts);
    // A missing counter reads as 0, so the first start is 1 and shows nothing; the popup comes on
    // starts 2, 4 and so on, until the preference has been saved.
    if (starts % 2 == 0 && !Saves().KeyExists("HideNewAppPopup")) NewAppPopup->SetActive(true);
}

void Scene1GlobalsOLD::SaveNewAppPopupPreference() {
    Saves().Save("HideNewAppPopup", true);
}

// Clears the old selection first, even if the name is then not found. Satellites lie outside the
// Milky Way's children, so they end at the info panel.
void Scene1GlobalsOLD::SelectStructure(const std::string& name) {
    DeselectAll(GalaxyRoot());
    for (const Object* part : GalaxyRoot().Child(GalaxyChild::MilkyWay).Children()) {
        if (part->name != name) continue;
        if (auto* pov = part->Find<changePOV>()) pov->moveScene1();
        // A part without anything selectable does not end the search: the view has moved if it
        // could, and the info panel opens after the loop.
        if (auto* selectable = part->FindInChildren<Selectable>()) return selectable->Select();
    }
    RaiseEvent("GoTo InfoPanel");
}

}  // namespace Zentara::GalaxyScene::S1OLD
