#pragma once

#include "galaxy/lists/editable_grid.h"
#include "galaxy/state/scene1_globals_common.h"

namespace Zentara::GalaxyScene::Grids {

struct ObjectPicturesGridItemModel {
    Sprite ListImage;
};

// A page has a child "Image".
struct ObjectPicturesItemViewsHolder : CellViewsHolder {
    Ref<Image> ListImage;

    void CollectViews() override { ListImage = root->Find("Image")->Get<Image>(); }
};

// Pages through the pictures of the selected structure. It is the content of a paged scroll view.
class ObjectPicturesGridAdapter : public EditableGrid<ObjectPicturesGridItemModel, ObjectPicturesItemViewsHolder> {
public:
    Ref<Text> textBelowImage;
    StructureRef objForImageScroll;

    // Shows the first `count` pictures of what is selected now, from the next frame on.
    void RetrieveDataAndUpdate(int count);
    // For when the translations have changed.
    void RefreshCaption() { oldIndex = -1; }

protected:
    void OnFrame() override;
    void UpdateCell(ObjectPicturesItemViewsHolder& holder) override;

private:
    Task Fetch(StructureRef structure, int count);

    // The picture whose caption is shown.
    int oldIndex = -1;
};

}  // namespace Zentara::GalaxyScene::Grids
