/*
 * Fills a grid with pictures and their captions. Fill waits a frame, reads the captions through
 * ShownCaption and replaces the items, so a caption translated later shows only after another call
 * of RetrieveDataAndUpdate.
 */
#include "galaxy/panel/images_grid_adapter.h"

#include "galaxy/panel/captions.h"

namespace Zentara::GalaxyScene::Grids {

void MyGridItemViewsHolder::CollectViews() {
    ListImage = root->Find("Image")->Get<Image>();
    ListText = root->Find("Text")->Get<Text>();
}

void ImagesGridAdapter::RetrieveDataAndUpdate(RecordList<ImgInfo> pictures) {
    // Only the latest call may fill the grid, so a fill that still waits is dropped.
    StopAllTasks();
    StartTask(Fill(std::move(pictures)));
}

Task ImagesGridAdapter::Fill(RecordList<ImgInfo> pictures) {
    co_await NextFrame{};
    std::vector<MyGridItemModel> items;
    for (const auto& picture : pictures) {
        items.push_back({Scene1GlobalsCommon::GetSprite(*picture, Scene1GlobalsCommon::Instance().GalacticAtlases),
                         ShownCaption(*picture)});
    }
    SetItems(std::move(items));
}

void ImagesGridAdapter::UpdateCell(MyGridItemViewsHolder& holder) {
    holder.ListImage->sprite = Data[holder.itemIndex].ListImage;
    holder.ListText->SetText(Data[holder.itemIndex].ListText);
}

}  // namespace Zentara::GalaxyScene::Grids
