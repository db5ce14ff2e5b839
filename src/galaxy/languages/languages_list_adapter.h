#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "galaxy/lists/editable_grid.h"

namespace Zentara::GalaxyScene::Lists {

// A language's name and its code.
struct LanguagesListItemModel {
    std::string ListText, Code;
};

// A cell is a button with a label named "Text".
struct LanguagesListItemViewsHolder : CellViewsHolder {
    Ref<Text> ListText;
    Ref<Button> ClickButton;

    void CollectViews() override;
};

// The languages to choose from. A tap changes to one and closes the view that holds the list.
class LanguagesListAdapter : public EditableGrid<LanguagesListItemModel, LanguagesListItemViewsHolder> {
public:
    // A cell has been filled, and whether it shows the current language.
    Signal<Object&, bool> onCellShown;

    void retrieve();
    void RetrieveDataAndUpdate(int count) { StartTask(FetchMoreItemsFromDataSourceAndUpdate(count)); }

protected:
    void UpdateCell(LanguagesListItemViewsHolder& holder) override;

private:
    Task FetchMoreItemsFromDataSourceAndUpdate(int count);
};

}  // namespace Zentara::GalaxyScene::Lists
