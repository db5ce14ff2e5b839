#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "galaxy/lists/editable_grid.h"
#include "galaxy/state/structure_kinds.h"

namespace Zentara::GalaxyScene::S1::Grids {

// One structure of the grid.
struct GalObjGridItemModel {
    std::string ListText, ThreeDText;
    Sprite ListImage;
    Color ThreeDTextColor;
    StructureRef GalObj;
};

// A cell is a button with the children "Text", "3DText" and "Image".
struct GalObjGridItemViewsHolder : CellViewsHolder {
    Ref<Text> ListText, ThreeD;
    Ref<Image> ListImage;
    Ref<Button> ClickButton;
    StructureRef GalObj;

    void CollectViews() override;
};

// The structures of the open category. A tap on one shows it in the middle of the view that it belongs to.
class BasicGridAdapter : public EditableGrid<GalObjGridItemModel, GalObjGridItemViewsHolder> {
public:
    // Draws a structure of which there is no photograph.
    std::function<Sprite(const GalacticObject&)> illustrate;
    // Gives a structure's name in the user's language.
    std::function<std::string(const std::string&)> shownName;
    // Before and after a tapped structure is put on show.
    Signal<> onChoosing, onChosen;

    // Shows the first `count` structures of the open category, from the next frame on.
    void RetrieveDataAndUpdate(int count);

protected:
    void UpdateCell(GalObjGridItemViewsHolder& holder) override;

private:
    Task FetchMoreItemsFromDataSourceAndUpdate(int count);
    void Choose(const StructureRef& structure);

    TaskHandle fetch_;
};

}  // namespace Zentara::GalaxyScene::S1::Grids
