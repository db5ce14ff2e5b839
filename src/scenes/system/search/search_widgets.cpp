/*
 * Builds the pieces the search is made of: tiles with a picture on a night-coloured ground,
 * foldable groups of filters, and templates for chips and cells. The tiles share one frame whose
 * children are the picture and then the caption, and later code reaches them by that index.
 * Unfolding a group activates its body, and a component on the body then scrolls the group into
 * view.
 */
#include "scenes/system/search/search_widgets.h"

#include "info/search/filter_controls.h"
#include "scenes/system/bodies/body_sprites.h"

namespace Zentara::Scenes {
namespace {

constexpr float TileHeight = 116, CaptionHeight = 40, ChipPictureSize = 32;

// `captionHeight` is used twice, as the strip the picture leaves free at the bottom and as the
// height of the label that fills it. The picture must be added first, since callers take child 0
// for it and child 1 for the caption.
Object& AddTileFrame(Object& parent, const Caption& caption, Sprite picture, float captionHeight) {
    Object& tile = AddArea(parent, caption.text);
    SetNightGround(tile);
    RectOf(AddPicture(tile, std::move(picture), {}))
        .Place(Placement::Fill({Space::Small, Space::Small, Space::Small, captionHeight}));
    Text& label = AddLabel(tile, caption, Centered(Lines(Type::Detail, 2)), Role::SkyInk);
    RectOf(label).Place(
        {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, -Space::Tiny}, {-Space::Small, captionHeight}});
    return tile;
}

}  // namespace

Image& SetNightGround(Object& object) {
    // The fill is set to fixed colours instead of a role of the theme; the outline does take a
    // role.
    Image& ground = SetGround(object, Role::None, Radius::Medium, Role::GlassOutline);
    ground.color = Color::Rgb(0x070A14);
    ground.box.bottomColor = Color::Rgb(0x141D36);
    return ground;
}

Object& AddNightTile(Object& parent, const Caption& caption, std::string_view body, Color tint) {
    Object& tile = AddTileFrame(parent, caption, NamedBodySprite(body), CaptionHeight);
    tile.Child(0).Get<Image>().color = tint;
    RectOf(tile).SetHints({.minHeight = TileHeight});
    return tile;
}

void RevealOnShow::OnLateFrame() {
    if (!std::exchange(due_, false)) return;
    // The component has to sit somewhere inside a ScrollView, as the result is used without a
    // check.
    ScrollView& scroll = *Owner().FindInParents<ScrollView>();
    const Rect window = scroll.GetRect().ScreenRect(), shown = RectOf(*shown_).ScreenRect();
    // The first term is how far the bottom sticks out below the window, the second how far the top
    // may still rise. With a window from 0 to 600, a group from 500 to 800 moves by 200, but one
    // from 100 to 900 only by 100, which brings its top to the window's top.
    const float pixels = std::min(shown.max.y - window.max.y, shown.min.y - window.min.y);
    if (pixels > 0) scroll.GlideTo(scroll.Offset() + pixels / Canvas::PixelsPerUnit());
}

FilterGroup AddFilterGroup(Object& page, const std::string& title, std::string_view icon) {
    Object& group = AddColumn(page, title + " group", {.spacing = Space::Small});
    Object& row = AddRow(group, title, {.spacing = Space::Medium, .padding = {16, 2, Space::Medium, 2}});
    RectOf(row).SetHints({.height = ControlHeight + Space::Tiny});
    SetGround(row, Role::Surface, Radius::Medium);
    Toggle& header = MakeToggle(row);
    header.punchScale = false;
    PaintByToggle(header, AddIcon(row, icon), Role::InkMuted, Role::Accent);
    Grow(AddLabel(row, title, Lines(Type::Body, 1)));
    Button& clear = AddButton(row, "Clear", Emphasis::Quiet);
    clear.Owner().name = "Clear " + title;
    clear.Owner().SetActive(false);

    auto& arrow = AddIcon(row, "expand_less", Role::InkMuted).Owner().Add<SearchFilterDropDown>();
    header.onSwitchedOn.Connect(arrow, &SearchFilterDropDown::FlipImage);
    header.onSwitchedOff.Connect(arrow, &SearchFilterDropDown::ResetImage);

    Object& body = AddColumn(group, "Choices", {.spacing = Space::Small, .padding = {.bottom = Space::Small}});
    // Starts folded. The component below sits on the body, which appears at each unfolding, but
    // aims at the whole group so that the heading comes into view too.
    body.SetActive(false);
    body.Add<RevealOnShow>(group);
    header.onValueChanged.Connect(body, &Object::SetActive);
    return {header, clear, body};
}

Object& AddSpectralTile(Object& parent) {
    Object& tile = AddTileFrame(parent, Dynamic(), NamedBodySprite("Billboard4"), 26);
    RectOf(tile).SetHints({.minHeight = 80});
    tile.Child(1).Get<Text>().SetStyle(Centered(Lines({.size = 17, .minSize = 11, .bold = true}, 1)));
    Image& mark = AddArea(tile, "Mark").Add<Image>();
    // The mark lies over the picture and the caption, so its fill is clear and just the border and
    // the check icon show.
    mark.color = Colors::Clear;
    mark.box = {.radius = Radius::Medium, .borderWidth = 3, .borderColor = ColorOf(Role::SkyAccent)};
    RectOf(AddIcon(mark.Owner(), "check", Role::SkyAccent)).Place(Placement::At(Anchor::TopRight, {-6, 6}, Vec2{18}));
    mark.Owner().SetActive(false);
    MakeButton(tile).onClick.Connect(tile.Add<SearchSystem::SelectStarType>(), &SearchSystem::SelectStarType::Select);
    return tile;
}

Object& AddListChip(Object& parent) {
    Toggle& chip = AddChip(parent, Dynamic());
    chip.Owner().Get<LayoutGroup>().EditStyle().padding.left = 6;
    RectOf(IconOf(chip)).SetPreferredSize(Vec2{ChipPictureSize});
    return chip.Owner();
}

Object& AddConstellationCell(Object& parent) {
    return MakeButton(AddTileFrame(parent, Dynamic(), {}, CaptionHeight)).Owner();
}

}  // namespace Zentara::Scenes
