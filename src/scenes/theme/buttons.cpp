/*
 * Builds the app's buttons and round toggles from rows, columns, grounds, icons and labels, then
 * makes the finished object a control. Colours are given as roles chosen by emphasis, and
 * MakeButton and MakeToggle give press tint and sound through SetFeedback, so each kind responds
 * alike.
 */
#include "scenes/theme/buttons.h"

#include "engine/device/sound.h"
#include "scenes/theme/containers.h"

namespace Zentara::Theme {
namespace {

constexpr float DiscSize = 56, RoundButtonWidth = 88;

// The icon role is used by buttons that have nothing but an icon; beside a caption, the icon takes
// the caption's role. A quiet button thus has an accent caption, but a muted icon when it stands
// alone.
struct Look {
    Role ground, outline, caption, icon;
};

// By Emphasis.
constexpr Look Looks[] = {
    {Role::Accent, Role::None, Role::OnAccent, Role::OnAccent},
    {Role::Surface, Role::None, Role::Ink, Role::Ink},
    {Role::None, Role::None, Role::Accent, Role::InkMuted},
    {Role::Glass, Role::GlassOutline, Role::SkyInk, Role::SkyInk},
};

const Look& LookOf(Emphasis emphasis) {
    // The enum's value is the index and is not checked, so a new Emphasis needs its row at the
    // same position in Looks.
    return Looks[static_cast<int>(emphasis)];
}

// A round button needs just the root, but a toggle also repaints the disc and icon when it
// switches.
struct RoundParts {
    Object& root;
    Image &disc, &icon;
};

RoundParts AddRoundParts(Object& parent, const Caption& caption, std::string_view icon) {
    Object& root = AddColumn(parent, caption.text, {.spacing = Space::Tiny + 1});
    RectOf(root).Place(Placement::Hug(Anchor::Center));
    RectOf(root).SetHints({.minWidth = DiscSize, .maxWidth = RoundButtonWidth, .align = Align::Start});
    Object& disc = AddArea(root, "Disc", Placement::At(Anchor::Center, {}, Vec2{DiscSize}));
    Image& ground = SetGround(disc, Role::Glass, FullyRound, Role::GlassOutline);
    Image& picture = AddIcon(disc, icon, Role::SkyInk, IconSize + 2);
    // Equal widths keep the discs of a row evenly spaced, whatever their captions.
    RectOf(AddLabel(root, caption, Shadowed(Centered(Type::Caption)), Role::SkyInk))
        .SetHints({.minWidth = RoundButtonWidth});
    return {root, ground, picture};
}

}  // namespace

// Shared by buttons and toggles, and open to other controls. A caller that wants another press
// tint has to paint it afterwards, as AddSwitchRow does.
void SetFeedback(Control& control, float radius, std::string sound) {
    control.pressRadius = radius;
    Paint(control, control.pressTint, Role::Press);
    // The name is copied into the handler, which runs long after this call has ended.
    control.onTapped.Connect([sound] { Sounds().Play("UI", sound); });
}

Button& MakeButton(Object& object, float radius) {
    Button& button = object.Add<Button>();
    SetFeedback(button, radius, "Click");
    return button;
}

Toggle& MakeToggle(Object& object, float radius) {
    Toggle& toggle = object.Add<Toggle>();
    SetFeedback(toggle, radius, "Toggle");
    return toggle;
}

Button& AddButton(Object& parent, const Caption& caption, Emphasis emphasis, std::string_view icon) {
    const Look& look = LookOf(emphasis);
    // A quiet button has no ground to fill, so it gets narrower sides than the others.
    const Insets padding = Insets::Symmetric(emphasis == Emphasis::Quiet ? Space::Medium : Space::Large, Space::Tiny);
    Object& object = AddRow(parent, caption.text, {Space::Small, padding, Align::Center});
    RectOf(object)
        .Place(Placement::Hug(Anchor::Center))
        .SetHints({.minWidth = TouchTarget, .minHeight = ControlHeight});
    SetGround(object, look.ground, FullyRound, look.outline);
    // Added before the label, so the caption is child 1 here and child 0 without an icon. Code
    // that finds the caption by position depends on this.
    if (!icon.empty()) AddIcon(object, icon, look.caption, IconSize - 2);
    // A long caption may take two lines and shrink from size 18 to 13.
    AddLabel(object, caption, {.size = 18, .minSize = 13, .maxLines = 2, .bold = true, .align = Align::Center},
             look.caption);
    return MakeButton(object, FullyRound);
}

Button& AddIconButton(Object& parent, std::string name, std::string_view icon, Emphasis emphasis) {
    const Look& look = LookOf(emphasis);
    // There is no caption to name the object after, so the caller gives the name. The fixed square
    // keeps the button at full touch size however small its icon is.
    Object& object = AddArea(parent, std::move(name), Placement::At(Anchor::Center, {}, Vec2{TouchTarget}));
    SetGround(object, look.ground, FullyRound, look.outline);
    AddIcon(object, icon, look.icon);
    return MakeButton(object, FullyRound);
}

Button& AddRoundButton(Object& parent, const Caption& caption, std::string_view icon) {
    // The control sits on the whole column, so a tap on the caption counts as well as one on the
    // disc.
    return MakeButton(AddRoundParts(parent, caption, icon).root);
}

Object& AddRoundButtonSlot(Object& parent, std::string name) {
    Object& slot = AddArea(parent, std::move(name));
    slot.Add<LayoutGroup>(Direction::Stack);
    // The same least width as a round button's caption, which is why filling the slot moves
    // nothing.
    RectOf(slot).SetHints({.minWidth = RoundButtonWidth, .align = Align::Start});
    return slot;
}

Toggle& AddRoundToggle(Object& parent, const Caption& caption, std::string_view icon) {
    const RoundParts parts = AddRoundParts(parent, caption, icon);
    Toggle& toggle = MakeToggle(parts.root);
    // The first role is for off and the second for on. Disc and icon change together, so the icon
    // stands out from the disc in both states.
    PaintByToggle(toggle, parts.disc, Role::Glass, Role::SkyAccent);
    PaintByToggle(toggle, parts.icon, Role::SkyInk, Role::Glass);
    return toggle;
}

}  // namespace Zentara::Theme
