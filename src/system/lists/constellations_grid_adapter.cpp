/*
 * Shows the constellations in a grid and lets one be chosen as the search filter. Reload empties
 * the grid and starts a task that adds the items one frame later, and UpdateCell draws a cell from
 * its item. The choice lives only in searchSys, so cells compare their name with it whenever they
 * are updated.
 */
#include "system/lists/constellations_grid_adapter.h"

#include "engine/scene/events.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3::Grids {
namespace {

constexpr Color PlainText{0.717f, 1, 1};

}  // namespace

void ConstellationsGridItemViewsHolder::CollectViews() {
    ClickButton = root->Get<Button>();
    ListText = Ref(root->Find("Text"))->Get<Text>();
    ListImage = Ref(root->Find("Image"))->Get<Image>();
}

void ConstellationsGridAdapter::OnStart() {
    if (Data.Count() == 0) Reload();
}

void ConstellationsGridAdapter::Reload() {
    // A fetch still waiting for its frame would otherwise add its items too, and the
    // constellations would be listed twice.
    fetch_.Stop();
    SetItems({});
    RetrieveDataAndUpdate(static_cast<int>(CommonGlobals::constellations.size()));
}

void ConstellationsGridAdapter::RetrieveDataAndUpdate(int count) {
    fetch_ = StartTask(FetchMoreItemsFromDataSourceAndUpdate(count));
}

void ConstellationsGridAdapter::SetItems(const Items& items) {
    RemoveItemsFrom(0, Data.Count());
    AddItemsAt(0, items);
}

Task ConstellationsGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await NextFrame{};
    const auto& all = CommonGlobals::constellations;
    Items items;
    // The list may have changed during the wait, so its present size limits the loop too: a count
    // of 5 with 3 left stops at 3.
    for (int i = 0; i < count && i < std::ssize(all); ++i) {
        const std::string& name = all[i]->NAME;
        items.push_back(
            {CommonGlobals::GetNomenclatorTranslation(all, name), Scene3Globals::Instance().GetTex(name), all[i]});
    }
    OnDataRetrieved(items);
}

void ConstellationsGridAdapter::UpdateCell(ConstellationsGridItemViewsHolder& cell) {
    const ConstellationsGridItemModel& item = Data[cell.itemIndex];
    // The untranslated name identifies the choice, so it does not depend on the language of the
    // label.
    const std::string name = item.Cst->NAME;
    cell.ListText->SetText(item.ListText);
    cell.ListText->color = name == searchSys->constellation ? Colors::Green : PlainText;
    cell.ListImage->sprite = item.ListImage;
    // Without this, a tap would also run the handlers from the cell's earlier updates.
    cell.ClickButton->onClick.Clear();
    cell.ClickButton->onClick.Connect(*this, [this, name] { Choose(name); });
}

void ConstellationsGridAdapter::Choose(const std::string& name) {
    searchSys->constellation = name;
    ConstellationClearFilters->SetActive(true);
    RaiseEvent("Reset Text Color");
}

void ConstellationsGridAdapter::ResetTextColor() {
    if (!ConstellationClearFilters->IsActiveSelf()) RaiseEvent("Reset Text Color");
}

}  // namespace Zentara::SectorScene::S3::Grids
