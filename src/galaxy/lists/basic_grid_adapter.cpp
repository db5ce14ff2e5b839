/*
 * Shows the structures of Scene1Globals::SubsetTree as cells and lets a tap select one.
 * RetrieveDataAndUpdate starts a task that turns them into items in the next frame and appends
 * these to the grid. UpdateCell ties a cell's button to Choose, which makes the structure the
 * current object and brings up its view.
 */
#include "galaxy/lists/basic_grid_adapter.h"

#include "engine/scene/events.h"
#include "engine/ui/view.h"
#include "galaxy/state/scene1_globals.h"

namespace Zentara::GalaxyScene::S1::Grids {

void GalObjGridItemViewsHolder::CollectViews() {
    ListText = root->Find("Text")->Get<Text>();
    ThreeD = root->Find("3DText")->Get<Text>();
    ListImage = root->Find("Image")->Get<Image>();
    ClickButton = root->Get<Button>();
}

void BasicGridAdapter::RetrieveDataAndUpdate(int count) {
    // The items are appended, not replaced, so a second fetch still waiting for its frame would
    // show the structures twice.
    fetch_.Stop();
    fetch_ = StartTask(FetchMoreItemsFromDataSourceAndUpdate(count));
}

Task BasicGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await NextFrame{};
    const Sprite& standIn = Scene1GlobalsCommon::Instance().defaultDwarfGalaxySprite;
    std::vector<GalObjGridItemModel> items;
    for (const StructureRef& structure : Scene1Globals::SubsetTree) {
        if (std::ssize(items) >= count) break;
        Sprite picture = structure->SpriteImage ? *structure->SpriteImage : standIn;
        if (picture == standIn && illustrate) picture = illustrate(*structure);
        items.push_back(
            {structure->NAME, Scene1Globals::Exists3D(structure) ? "3D" : "", picture, Colors::Green, structure});
    }
    OnDataRetrieved(items);
}

void BasicGridAdapter::UpdateCell(GalObjGridItemViewsHolder& holder) {
    const GalObjGridItemModel& item = Data[holder.itemIndex];
    holder.ListText->SetText(shownName ? shownName(item.ListText) : item.ListText);
    holder.ThreeD->SetText(item.ThreeDText);
    holder.ThreeD->color = item.ThreeDTextColor;
    holder.ListImage->sprite = item.ListImage;
    holder.GalObj = item.GalObj;
    holder.ClickButton->onClick.Clear();
    // The handler holds its own reference to the structure, so it does not depend on Data staying
    // as it is until the tap.
    holder.ClickButton->onClick.Connect(*this, [this, structure = item.GalObj] { Choose(structure); });
}

void BasicGridAdapter::Choose(const StructureRef& structure) {
    onChoosing();
    SetCurrentObject(structure->NAME);
    if (Scene1Globals::is2DMap == IsInGalaxyView(*structure)) {
        RaiseEvent("FlipScene");
    } else {
        Scene1Globals::RespawnView();
    }
    GoBack();
    onChosen();
}

}  // namespace Zentara::GalaxyScene::S1::Grids
