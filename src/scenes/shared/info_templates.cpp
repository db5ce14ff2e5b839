/*
 * Builds the rows, body icons, chart labels and portraits that an info panel repeats. Each
 * function adds one object tree under the given parent and hands back the root, or for the
 * portrait its picture. Most texts and the portrait's picture start empty, for the caller to fill.
 * The striped rows share one helper, so their height and ground change in one place, and both
 * kinds of body picture stand on the same fixed night colour.
 */
#include "scenes/shared/info_templates.h"

#include "scenes/system/bodies/body_sprites.h"
#include "scenes/theme/theme.h"

namespace Zentara::Scenes {
namespace {

using namespace Theme;

// A long value shrinks from 17 down to 13 at the least.
constexpr TextStyle RowText{.size = 17, .minSize = 13};
// Three columns share a row: each shrinks to keep within two lines.
constexpr TextStyle ComparedText{.size = 17, .minSize = 11, .maxLines = 2};
// This is a minimum, so a row whose text needs more height can still grow.
constexpr float RowHeight = 40;

// Bodies glow, so they stand on night sky in both schemes.
void SetNightGround(Object& object) {
    // With Role::None no role supplies the fill, so the fixed colour set after the call stays the
    // same in both schemes, while the outline still goes by its role.
    SetGround(object, Role::None, Radius::Medium, Role::Outline).color = Color::Rgb(0x05070D);
}

Object& AddStripedRow(Object& parent, bool equalWidths) {
    Object& row =
        AddRow(parent, "Row",
               {.spacing = Space::Medium, .padding = Insets::Symmetric(Space::Medium, 7), .equalWidths = equalWidths});
    RectOf(row).SetHints({.minHeight = RowHeight});
    SetGround(row, Role::Surface, Radius::Small);
    return row;
}

}  // namespace

Object& AddFactRow(Object& parent) {
    Object& row = AddStripedRow(parent, false);
    AddValue(row, "Label", RowText, Role::InkMuted);
    // The value grows into the width that the label leaves, and its end alignment puts it against
    // the far edge.
    Grow(AddValue(row, "Value", Aligned(RowText, Align::End)));
    return row;
}

Object& AddFactHeader(Object& parent) {
    Object& row = AddRow(parent, "Header", {.padding = {Space::Medium, 18, Space::Medium, 6}});
    SetGround(row, Role::None, 0);
    AddValue(row, "Label", Type::Heading, Role::Accent);
    return row;
}

Object& AddComparisonRow(Object& parent) {
    Object& row = AddStripedRow(parent, true);
    // The left text brings its own margin.
    row.Get<LayoutGroup>().EditStyle().padding.left = 0;
    // The children stand in the order they are added, so the label ends up between the two
    // compared values. Equal widths keep the three columns in line from row to row.
    AddValue(row, "Left", ComparedText);
    AddValue(row, "Label", Centered({.size = 15, .minSize = 11, .maxLines = 2}), Role::InkMuted);
    AddValue(row, "Right", Aligned(ComparedText, Align::End));
    return row;
}

Object& AddComponentIcon(Object& parent) {
    Object& icon = AddArea(parent, "Component", Placement::At(Anchor::Center, {}, {108, 132}));
    SetNightGround(icon);
    // The picture of a giant planet of no known kind, which alone keeps it.
    RectOf(AddPicture(icon, NamedBodySprite("icon_jovian"), {}))
        .Place(Placement::At(Anchor::Center, {0, -14}, Vec2{112}));
    RectOf(AddValue(icon, "Name", Centered(Type::Caption), Role::SkyInk))
        .Place(Placement::At(Anchor::Bottom, {0, -4}, {98, 38}));
    // The accent frame starts inactive, so a new icon shows no border until code activates the
    // child named "Frame".
    Image& frame = SetGround(AddArea(icon, "Frame"), Role::None, Radius::Medium, Role::Accent);
    frame.box.borderWidth = 2.5f;
    frame.Owner().SetActive(false);
    MakeButton(icon);
    return icon;
}

Object& AddChartLabel(Object& parent) {
    return AddValue(parent, "Label", Type::Detail).Owner();
}

Image& AddPortrait(Object& parent) {
    Object& portrait = AddArea(parent, "Portrait");
    RectOf(portrait).SetHints({.height = 164});
    SetNightGround(AddArea(portrait, "Sky"));
    // The picture starts without a sprite, and the caller sets it through the returned reference.
    // At 176 it is 12 taller than the 164 that the portrait asks for.
    Image& picture = AddPicture(portrait, {}, {});
    RectOf(picture).Place(Placement::At(Anchor::Center, {0, -16}, Vec2{176}));
    RectOf(AddValue(portrait, "Name", Centered(Lines(Type::Strong, 1)), Role::SkyInk))
        .Place(Placement::BottomEdge(Insets::All(Space::Medium)));
    return picture;
}

}  // namespace Zentara::Scenes
