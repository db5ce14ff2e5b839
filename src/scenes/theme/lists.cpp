/*
 * Builds the cells of lists and grids, a row and a tile, and the window for swiped pages. Each
 * cell is a grounded box filled with parts from the label builders and made tappable as a whole.
 * The returned struct refers to those parts, so that code can fill them without searching.
 */
#include "scenes/theme/lists.h"

#include "scenes/theme/buttons.h"

namespace Zentara::Theme {
namespace {

constexpr float RowPictureSize = 44, TileCaptionHeight = 48;

}  // namespace

ListRow AddListRow(Object& parent, const Caption& title, Sprite picture) {
    Object& row =
        AddRow(parent, title.text, {.spacing = 14, .padding = {16, Space::Small, Space::Small, Space::Small}});
    RectOf(row).SetHints({.minHeight = ControlHeight + Space::Tiny});
    SetGround(row, Role::Surface, Radius::Medium);
    // A glyph is drawn at icon size, 26, and painted in the accent colour. A real picture gets 44
    // and is left unpainted, so it keeps its own colours.
    const bool isIcon = picture && picture.IconGlyphId();
    Image& image = AddPicture(row, picture, Vec2{isIcon ? IconSize : RowPictureSize});
    image.Owner().SetActive(static_cast<bool>(picture));
    if (isIcon) Paint(image, Role::Accent);

    Object& texts = Grow(AddColumn(row, "Texts", {}));
    Text& label = AddLabel(texts, title, Lines(Type::Body, 1));
    Text& detail = AddValue(texts, "Detail", Lines(Type::Detail, 1), Role::InkMuted);
    Image& arrow = AddIcon(row, "chevron_right", Role::InkMuted);
    // AddIcon has named it "Image", like the row's picture. The new name keeps the two apart for
    // IconOf and other searches by name.
    arrow.Owner().name = "Arrow";

    Button& button = MakeButton(row);
    button.punchScale = false;
    return {button, image, label, detail, arrow};
}

Tile AddTile(Object& parent, const Caption& title, Sprite picture) {
    constexpr float Rim = Space::Tiny + 2;
    Object& tile = AddArea(parent, title.text);
    RectOf(tile).SetHints({.minHeight = TileCells.cellHeight});
    SetGround(tile, Role::Surface, Radius::Medium);

    Image& image = AddPicture(tile, std::move(picture), {});
    // Leaves a rim of 6 at the top and the sides and 48 below for the caption. A tile of 132 by
    // 176 so shows a picture of 120 by 122.
    image.GetRect().Place(Placement::Fill({Rim, Rim, Rim, TileCaptionHeight}));
    image.scaling = Image::Scaling::Cover;
    // The tile's radius less the rim, 16 - 6 = 10, makes the picture's corners run parallel to the
    // tile's.
    image.box.radius = Radius::Medium - Rim;

    Text& label = AddLabel(tile, title, Centered(Lines(Type::Detail, 2)));
    label.GetRect().Place({Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {}, {-2 * Rim, TileCaptionHeight}});
    Text& badge = AddValue(tile, "Badge", Shadowed(Type::Heading), Role::SkyAccent);
    badge.GetRect().Place(Placement::Hug(Anchor::TopRight, {-14, 10}));
    return {MakeButton(tile), image, label, badge};
}

// Holds the part of AddPager that does not depend on the grid's type. Unlike AddScroll it puts no
// layout group on the content, where AddPager then adds the grid.
ScrollView& AddPagerWindow(Object& parent, std::string name) {
    ScrollView& scroll = AddArea(parent, std::move(name)).Add<ScrollView>(Axis::Horizontal);
    scroll.paged = true;
    return scroll;
}

}  // namespace Zentara::Theme
