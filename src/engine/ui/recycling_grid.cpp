/*
 * Shows a long list of items with only as many cells as are in view. Each late frame it brings the
 * layout up to date, finds the visible part, turns that into a range of indices, parks the cells
 * that left the range and places cells for the rest. CellRect and ItemsWithin must agree on the
 * spacing of cells, and PreferredHeight reserves room for all items so that scrolling covers them.
 * With `style.pages` items lie side by side, each as large as the scroll view.
 */
#include "engine/ui/recycling_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/device/screen.h"
#include "engine/ui/layout_group.h"

namespace Engine {

void RecyclingGrid::SetItemCount(int count) {
    // Set even when the count stays the same, so that cells already in view are filled again with
    // new data.
    refill_ = true;
    if (std::exchange(count_, std::max(count, 0)) != count_) GetRect().MarkLayoutDirty();
}

Object* RecyclingGrid::CellOf(int index) const {
    const auto cell = cells_.find(index);
    return cell != cells_.end() && cell->second ? &cell->second->Owner() : nullptr;
}

void RecyclingGrid::ScrollToItem(int index) {
    auto* scroll = Owner().FindInParents<ScrollView>();
    if (!scroll) return;
    // The conversions below read sizes and corners of the last layout, so pending changes must be
    // applied first.
    GetRect().RebuildLayout();
    const Vec2 inContent = RectOf(scroll->Content()).ScreenToLocal(GetRect().ToScreen().Point(CellRect(index).min));
    scroll->SetOffset(style.pages ? index * pageSize_.x : inContent.y - style.padding.top);
}

int RecyclingGrid::Columns(float width) const {
    return ColumnCount(width - style.padding.Total().x, style.cellWidth, style.spacing);
}

Vec2 RecyclingGrid::WindowSize() const {
    const auto* scroll = Owner().FindInParents<ScrollView>();
    return scroll ? scroll->GetRect().Size() : Vec2{};
}

float RecyclingGrid::PreferredWidth() {
    return style.pages ? pageSize_.x * count_ : style.cellWidth + style.padding.Total().x;
}

float RecyclingGrid::PreferredHeight(float width) {
    if (count_ == 0) return 0;
    // The division rounds up: 7 items in 3 columns give (7 + 3 - 1) / 3 = 3 rows. The next line
    // takes off the spacing after the last row.
    const int rows = style.pages ? 1 : (count_ + Columns(width) - 1) / Columns(width);
    return rows * (style.cellHeight + style.spacing) - style.spacing + style.padding.Total().y;
}

Rect RecyclingGrid::CellRect(int index) const {
    if (style.pages) return Rect::At({index * pageSize_.x, 0}, pageSize_).Inset(style.padding);
    const Rect inside = GetRect().LocalRect().Inset(style.padding);
    const int columns = Columns(GetRect().Size().x);
    // Adding one spacing makes up for the last column, which has no gap after it: 320 wide with 3
    // columns and a spacing of 10 gives a pitch of 110 and cells 100 wide.
    const Vec2 pitch{(inside.Width() + style.spacing) / columns, style.cellHeight + style.spacing};
    return Rect::At(inside.min + pitch * Vec2{index % columns, index / columns}, pitch - style.spacing);
}

// In the grid's own units; empty while it is hidden.
Rect RecyclingGrid::VisiblePart() const {
    // Starts as the whole screen in pixels and is cut down by the grid and each parent that clips;
    // the result is converted to local units at the end.
    Rect visible{{}, Screen().Size()};
    for (RectTransform* rect = &GetRect(); rect; rect = rect->ParentRect()) {
        const Appearance appearance = rect->GetAppearance();
        if (appearance.alpha <= 0) return {};
        if (appearance.clips) visible = visible.Intersection(rect->ToScreen().Bounds(rect->LocalRect()));
    }
    return Rect{GetRect().ScreenToLocal(visible.min), GetRect().ScreenToLocal(visible.max)}.Intersection(
        GetRect().LocalRect());
}

// From the first up to, but without, the second.
std::pair<int, int> RecyclingGrid::ItemsWithin(const Rect& part) const {
    constexpr float Sliver = 0.5f;  // of a neighbour, which rounding may bring into view
    const int axis = style.pages ? 0 : 1;
    const float pitch = style.pages ? pageSize_.x : style.cellHeight + style.spacing;
    if (part.Empty() || pitch <= 0) return {0, 0};
    const float start = style.pages ? 0 : style.padding.top;
    const int perLine = style.pages ? 1 : Columns(GetRect().Size().x);
    const int first = static_cast<int>(std::floor((part.min[axis] + Sliver - start) / pitch)) * perLine;
    const int end = static_cast<int>(std::ceil((part.max[axis] - Sliver - start) / pitch)) * perLine;
    return {std::clamp(first, 0, count_), std::clamp(end, 0, count_)};
}

RectTransform& RecyclingGrid::TakeCell() {
    // Empty references are dropped first, so the one taken from the back can be dereferenced.
    std::erase(spare_, Ref<RectTransform>());
    if (spare_.empty()) return RectOf(Instantiate(cellTemplate, Owner()));
    RectTransform& cell = *spare_.back();
    spare_.pop_back();
    cell.Owner().SetActive(true);
    return cell;
}

void RecyclingGrid::OnLateFrame() {
    GetRect().RebuildLayout();
    // The page size follows the scroll view, whose size is known only after layout. A change
    // alters the grid's preferred width, so the layout runs a second time.
    if (style.pages && std::exchange(pageSize_, WindowSize()) != pageSize_) {
        GetRect().MarkLayoutDirty();
        GetRect().RebuildLayout();
    }
    const auto [first, end] = ItemsWithin(VisiblePart());
    // Cells that leave are parked before new ones are taken, so a cell scrolled out can return at
    // the other end within the same frame. Entries whose cell is gone are erased and made anew.
    for (auto cell = cells_.begin(); cell != cells_.end();) {
        const bool stays = cell->second && cell->first >= first && cell->first < end;
        if (!stays && cell->second) spare_.emplace_back(cell->second)->Owner().SetActive(false);
        cell = stays ? std::next(cell) : cells_.erase(cell);
    }

    // Reset before the loop, so that a SetItemCount called while cells are being filled still
    // refills them next frame.
    const bool refill = std::exchange(refill_, false);
    // `count_` is read on each pass, so a count lowered during FillCell ends the loop early.
    for (int index = first; index < std::min(end, count_); ++index) {
        const bool isNew = !cells_.contains(index);
        if (isNew) cells_.emplace(index, TakeCell());
        const Rect place = CellRect(index);
        RectTransform& cell = *cells_[index];
        // Both anchors are at the parent's top left and the pivot is the centre, so the position
        // is the cell's centre and the delta its full size.
        cell.Place({{}, {}, Anchor::Center, place.Center(), place.Size()});
        if (isNew || refill) FillCell(cell.Owner(), index);
    }
}

}  // namespace Engine
