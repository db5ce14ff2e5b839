#pragma once

#include "galaxy/lists/editable_grid.h"
#include "galaxy/state/scene1_globals_common.h"

namespace Zentara::GalaxyScene::Grids {

// A picture and its caption.
struct MyGridItemModel {
    Sprite ListImage;
    std::string ListText;
};

// A cell has the children "Image" and "Text".
struct MyGridItemViewsHolder : CellViewsHolder {
    Ref<Image> ListImage;
    Ref<Text> ListText;

    void CollectViews() override;
};

// The pictures of a structure.
class ImagesGridAdapter : public EditableGrid<MyGridItemModel, MyGridItemViewsHolder> {
public:
    // Shows these from the next frame on.
    void RetrieveDataAndUpdate(RecordList<ImgInfo> pictures);

protected:
    void UpdateCell(MyGridItemViewsHolder& holder) override;

private:
    Task Fill(RecordList<ImgInfo> pictures);
};

}  // namespace Zentara::GalaxyScene::Grids
