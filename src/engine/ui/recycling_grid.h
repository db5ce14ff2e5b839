#pragma once

#include <map>
#include <vector>

#include "engine/scene/signal.h"
#include "engine/ui/scroll_view.h"

namespace Engine {

// The cells of a recycling grid. The defaults make a list.
struct GridStyle {
    float cellHeight = 64;
    float cellWidth = 0;  // columns are at least this wide and share the width; 0: one column
    float spacing = 0;
    Insets padding{};
    // One row of cells, each as large as the window of the scroll view around it.
    bool pages = false;
};

// A list or grid of any length of which only the cells in view exist. It asks for the room of all its items, so it
// goes on the content of a scroll view, or anywhere among other things inside one.
class RecyclingGrid : public Element {
public:
    GridStyle style;
    Template cellTemplate;
    // A cell is about to show the item of that index.
    Signal<Object&, int> onFillCell;

    int ItemCount() const { return count_; }
    // Also has every cell in view filled again, late in this frame.
    void SetItemCount(int count);
    void RefillCells() { refill_ = true; }
    // Null when that item is out of view.
    Object* CellOf(int index) const;
    void ScrollToItem(int index);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

protected:
    virtual void FillCell(Object& cell, int index) { onFillCell(cell, index); }
    void OnLateFrame() override;

private:
    int Columns(float width) const;
    Vec2 WindowSize() const;
    Rect CellRect(int index) const;
    Rect VisiblePart() const;
    std::pair<int, int> ItemsWithin(const Rect& part) const;
    RectTransform& TakeCell();

    int count_ = 0;
    bool refill_ = false;
    Vec2 pageSize_{};
    std::map<int, Ref<RectTransform>> cells_;  // by item
    std::vector<Ref<RectTransform>> spare_;
};

}  // namespace Engine
