/*
 * Builds the app's ways to choose: rows with a switch, bars of segments and chips. In each, the
 * Toggle sits on the whole row, segment or chip, and the parts inside are repainted or moved
 * through it, so they hold no state themselves. Segments differ in joining a ToggleGroup, which
 * the bar must have before they are added.
 */
#include "scenes/theme/choices.h"

#include "scenes/theme/buttons.h"
#include "scenes/theme/containers.h"

namespace Zentara::Theme {
namespace {

constexpr Vec2 SwitchSize{54, 32};
constexpr float KnobSize = 24, ChipHeight = 44;

// Draws the switch for a toggle that sits elsewhere, here on the row around it.
void AddSwitch(Object& parent, Toggle& toggle) {
    Object& track = AddArea(parent, "Switch", Placement::At(Anchor::Center, {}, SwitchSize));
    PaintByToggle(toggle, SetGround(track, Role::Track, FullyRound), Role::Track, Role::Accent);

    // Half the way between the knob's two resting places: (54 - 32) / 2 = 11. At either end the
    // knob reaches 11 + 12 = 23 of the track's half width of 27, leaving 4 units, the same as
    // above and below it.
    constexpr float Travel = (SwitchSize.x - SwitchSize.y) / 2;
    Object& knob = AddArea(track, "Knob", Placement::At(Anchor::Center, {-Travel, 0}, Vec2{KnobSize}));
    PaintByToggle(toggle, SetGround(knob, Role::None, FullyRound), Role::InkMuted, Role::OnAccent);
    // The blend runs from 0 for off to 1 for on, which gives -11, 0 at the halfway point, and 11.
    // The knob is created at -11, in line with a toggle that is off.
    toggle.onBlend.Connect(knob, [&knob](float on) { RectOf(knob).SetAnchoredPosition({Travel * (2 * on - 1), 0}); });
}

}  // namespace

Toggle& AddSwitchRow(Object& parent, const Caption& caption, std::string_view icon) {
    Object& row = AddRow(parent, caption.text, {.spacing = 14, .padding = Insets::Symmetric(0, Space::Tiny)});
    RectOf(row).SetHints({.minHeight = TouchTarget});
    if (!icon.empty()) AddIcon(row, icon, Role::InkMuted);
    // The caption takes the spare width and so pushes the switch to the far end of the row.
    Grow(AddLabel(row, caption));
    Toggle& toggle = MakeToggle(row);
    toggle.punchScale = false;
    // MakeToggle has painted the usual press tint, so this must come after it. A wide row neither
    // flashes nor bounces; the moving switch is the response.
    Paint(toggle, toggle.pressTint, Role::None);
    AddSwitch(row, toggle);
    return toggle;
}

ToggleGroup& AddSegments(Object& parent, std::string name) {
    Object& bar = AddRow(parent, std::move(name),
                         {.padding = Insets::All(Space::Tiny), .align = Align::Stretch, .equalWidths = true});
    SetGround(bar, Role::Surface, Radius::Medium);
    return bar.Add<ToggleGroup>();
}

Toggle& AddSegment(ToggleGroup& segments, const Caption& caption) {
    // The bar's radius less its padding, so that the curves of the bar and the segment inside it
    // run parallel.
    constexpr float Corner = Radius::Medium - Space::Tiny;
    Object& segment = AddArea(segments.Owner(), caption.text);
    segment.Add<LayoutGroup>(Direction::Stack, LayoutStyle{.padding = Insets::Symmetric(Space::Small, 2)});
    RectOf(segment).SetHints({.minHeight = ChipHeight});
    Image& ground = SetGround(segment, Role::None, Corner);
    Text& label = AddLabel(segment, caption, Centered(Lines(Type::Heading, 2)));

    Toggle& toggle = MakeToggle(segment, Corner);
    PaintByToggle(toggle, ground, Role::None, Role::Accent);
    PaintByToggle(toggle, label, Role::InkMuted, Role::OnAccent);
    // The first segment of a group starts on and later ones start off, so a bar has a choice from
    // the beginning. It is set silently, before joining, so that building the bar does not act
    // like a choice by the user.
    toggle.SetOnSilently(!segments.AnyOn());
    toggle.JoinGroup(segments);
    return toggle;
}

Toggle& AddChip(Object& parent, const Caption& caption, Sprite picture) {
    Object& chip = AddRow(parent, caption.text, {Space::Small, Insets::Symmetric(16, Space::Tiny), Align::Center});
    RectOf(chip).SetHints({.minWidth = ChipHeight, .minHeight = ChipHeight});
    // A radius of half the least height, 22, gives a chip of one line fully round ends.
    Image& ground = SetGround(chip, Role::Surface, ChipHeight / 2, Role::Outline);
    Image& image = AddPicture(chip, picture, Vec2{IconSize - 2});
    // The image exists even without a picture and is merely switched off, so the label keeps its
    // position among the children.
    image.Owner().SetActive(static_cast<bool>(picture));
    Text& label = AddLabel(chip, caption, {.size = 17, .minSize = 13, .maxLines = 2});

    Toggle& toggle = MakeToggle(chip, ChipHeight / 2);
    PaintByToggle(toggle, ground, Role::Surface, Role::AccentSoft);
    // The fill and the border are painted apart: a chip that is on gets a soft fill with a strong
    // edge.
    PaintByToggle(toggle, ground, ground.box.borderColor, Role::None, Role::Accent);
    PaintByToggle(toggle, label, Role::Ink, Role::Accent);
    // Glyph icons take the colour of the state, while other pictures keep their own colours. The
    // first test keeps an empty sprite from being asked for its glyph.
    if (picture && picture.IconGlyphId()) PaintByToggle(toggle, image, Role::InkMuted, Role::Accent);
    return toggle;
}

}  // namespace Zentara::Theme
