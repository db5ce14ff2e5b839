/*
 * Fills the picture pager and keeps caption and arrows in step with the page on show. Fetch builds
 * the pages one frame after the request, and OnFrame then compares the current page with oldIndex.
 */
#include "legacy/panel/object_pictures_grid_adapter.h"

#include "engine/scene/events.h"
#include "engine/ui/scroll_view.h"
#include "galaxy/panel/captions.h"

namespace Zentara::GalaxyScene::Grids {

void ObjectPicturesGridAdapter::RetrieveDataAndUpdate(int count) {
    // The selection is read now and handed over, because it may be cleared before the next frame.
    StartTask(Fetch(Scene1GlobalsCommon::foundObj, count));
}

Task ObjectPicturesGridAdapter::Fetch(StructureRef structure, int count) {
    co_await NextFrame{};
    std::vector<ObjectPicturesGridItemModel> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(
            {Scene1GlobalsCommon::GetSprite(*structure->IMG.at(i), Scene1GlobalsCommon::Instance().GalacticAtlases)});
    }
    // Changes together with the items, since OnFrame uses an index into one to read the other.
    objForImageScroll = structure;
    SetItems(std::move(items));
    Owner().Parent()->Get<ScrollView>().SetOffset(0);
    RefreshCaption();
}

void ObjectPicturesGridAdapter::UpdateCell(ObjectPicturesItemViewsHolder& holder) {
    holder.ListImage->sprite = Data[holder.itemIndex].ListImage;
}

void ObjectPicturesGridAdapter::OnFrame() {
    // Also protects the clamp below, whose upper bound would be -1.
    if (Data.Count() == 0) return;
    const int last = Data.Count() - 1;
    const int index = std::clamp(Owner().Parent()->Get<ScrollView>().Page(), 0, last);
    // Goes on only after a page turn or a RefreshCaption, whose -1 matches no page.
    if (std::exchange(oldIndex, index) == index) return;

    textBelowImage->SetText(ShownCaption(*objForImageScroll->IMG.at(index)));
    RaiseEvent(index > 0 ? "Show Left Arrow" : "Hide Left Arrow");
    RaiseEvent(index < last ? "Show Right Arrow" : "Hide Right Arrow");
}

}  // namespace Zentara::GalaxyScene::Grids
