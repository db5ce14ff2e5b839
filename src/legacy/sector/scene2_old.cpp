/*
 * Starts the legacy sector scene and carries out jumps to another sector, either from typed
 * coordinates or from a marked search hit. A jump to a hit changes the sector first and selects
 * the star by name after a delay.
 */
#include "legacy/sector/scene2_old.h"

#include "core/languages/languages.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "galaxy/picking/touch_highlights.h"
#include "legacy/view/change_pov.h"
#include "legacy/view/loading_steps.h"

namespace Zentara::SectorScene::S2OLD {
namespace {

constexpr float SelectDelaySeconds = 1;

// Version 0 stands for a store that has no nomenclators yet.
NomenclatorVersion StoredVersion() {
    return {Saves().Load("NomVer", 0), "OLDNom"};
}

}  // namespace

void Scene2OLD::OnCreate() {
    StarfieldSector::OnCreate();
    ShowLoadingStep(*loadingParent, LoadingStep::Started);
    auto& tips = CommonGlobals::Instance().TipList;
    // The list is restored before it is shuffled, and the first tip is taken last. The reference
    // makes both act on the shared list, which must not be empty, since at(0) would throw.
    Languages::RestoreStoredTable("TipList", tips);
    CommonGlobals::Shuffle(tips);
    tipLabel->SetText(tips.at(0));
    ShowLoadingStep(*loadingParent, LoadingStep::UnderWay);
    GetStatsAndNoms(StoredVersion());
}

void Scene2OLD::RedoNomenclators(const std::string& language) {
    StartTask(CommonGlobals::POSTDBstatsV2(ServerUri(Endpoint::Statistics), Languages::OrStored(language),
                                           StoredVersion(), Absent,
                                           [this](bool succeeded) { AdoptNomenclators(succeeded); }));
}

void Scene2OLD::Explore() {
    const auto x = ParseInt(X->GetText()), y = ParseInt(Y->GetText()), z = ParseInt(Z->GetText());
    // Tests whether each text could be parsed, not its value, so 0 is a valid coordinate.
    if (!x || !y || !z) {
        Log("A sector's coordinates must be whole numbers.");
        return RaiseEvent("Show Notification OLDXYZ");
    }
    RaiseEvent("Custom Hide ChangeSector");
    setCustomSector(*x, *y, *z);
}

void Scene2OLD::SearchExplore() {
    // Stops at the shorter of the two lists, as the last page can have fewer hits than there are
    // rows.
    for (std::size_t row = 0; row < searchRes.size() && row < ResultsText.size(); ++row) {
        if (!ResultsText[row]->Owner().Parent()->Get<Toggle>().IsOn()) continue;
        setCustomSector(searchRes[row]->SECX, searchRes[row]->SECY, searchRes[row]->SECZ);
        StartTask(DelaySelect(ResultsText[row]->GetText()));
        // Only the first marked row counts, even if several are marked.
        return;
    }
}

Task Scene2OLD::DelaySelect(std::string name) {
    co_await Seconds{SelectDelaySeconds};
    // The stars are looked up after the wait, so the list is read as it stands then. If no name
    // matches, nothing is selected.
    for (const Ref<Object>& star : NamedStarColliders) {
        if (star->name != name) continue;
        star->FindInChildren<GalaxyScene::Selectable>()->Select();
        star->Get<GalaxyScene::changePOV>().moveScene2();
    }
}

}  // namespace Zentara::SectorScene::S2OLD
