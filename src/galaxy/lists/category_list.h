#pragma once

#include "core/records/prelude.h"
#include "engine/scene/object.h"

namespace Zentara::GalaxyScene::S1 {

// A row for each type of structure. Its object also holds the grid's holder, which is named "Holder".
class CategoryList : public Component {
public:
    // It has a label, a button and a ListItem on its root, and an arrow as child 0.
    Template ListItemTemplate;

    void CreateCategoryList();

private:
    void BuildRows();
};

// A row of the category list. Its object is named after its type.
class ListItem : public Component {
public:
    // "Open cluster (12)".
    std::string englishText;

    // Fills the grid with the row's structures and moves it under the row.
    void DoSomethingWithTheList();
    // Marks this row, and no other, as open.
    void Expand();
    // Empties the grid and marks the row as closed.
    void Collapse();
    bool IsExpanded() const;
    void RemoveAllListeners();
};

// The label of a row that shows and hides the row after it. Child 0 of its parent is the row's arrow.
class StarListItem : public Component {
public:
    bool expanded = false;

    void ExpandInfo();
};

}  // namespace Zentara::GalaxyScene::S1
