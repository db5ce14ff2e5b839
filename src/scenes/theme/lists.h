#pragma once

#include "engine/ui/control.h"
#include "engine/ui/recycling_grid.h"
#include "scenes/theme/containers.h"
#include "scenes/theme/labels.h"

namespace Zentara::Theme {

// A row to tap, alone or as the cell of a list. Its parts are named "Image", "Text", "Detail" and "Arrow".
struct ListRow {
    Button& button;
    Image& picture;  // switched off when the row was given none
    Text& title;
    Text& detail;  // takes no room while it is empty
    Image& arrow;
};
ListRow AddListRow(Object& parent, const Caption& title = Dynamic(), Sprite picture = {});

// A picture with a caption, as the cell of a grid. Its parts are named "Image", "Text" and "Badge".
struct Tile {
    Button& button;
    Image& picture;
    Text& title;
    Text& badge;  // in the picture's corner
};
Tile AddTile(Object& parent, const Caption& title = Dynamic(), Sprite picture = {});

inline constexpr GridStyle ListCells{.cellHeight = 68, .spacing = Space::Small};
inline constexpr GridStyle TileCells{.cellHeight = 176, .cellWidth = 132, .spacing = Space::Small + 2};

// A recycling list or grid, or an adapter derived from one, for the body of a sheet or any other scrolled column.
template <std::derived_from<RecyclingGrid> Grid = RecyclingGrid>
Grid& AddGrid(Object& parent, std::string name, const GridStyle& style, Template cell) {
    Grid& grid = AddArea(parent, std::move(name)).Add<Grid>();
    grid.style = style;
    grid.cellTemplate = std::move(cell);
    return grid;
}

// The same as pages that are swiped sideways. The grid's parent carries the scroll view.
ScrollView& AddPagerWindow(Object& parent, std::string name);
template <std::derived_from<RecyclingGrid> Grid = RecyclingGrid>
Grid& AddPager(Object& parent, std::string name, float height, Template page) {
    Grid& grid = AddPagerWindow(parent, std::move(name)).Content().Add<Grid>();
    grid.style = {.cellHeight = height, .pages = true};
    grid.cellTemplate = std::move(page);
    return grid;
}

}  // namespace Zentara::Theme
