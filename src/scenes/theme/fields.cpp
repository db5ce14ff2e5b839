/*
 * Builds the controls that take a value: sliders, dropdowns and text inputs. Dropdowns and inputs
 * share one outlined frame from AddFieldFrame, while a slider is put together from a track, a fill
 * and a handle. A dropdown's menu does not exist until onOpen calls OpenMenu, which builds it from
 * the options and the value of that moment and places it with MenuPlacement. Choosing an option
 * goes back into the dropdown through SetValue.
 */
#include "scenes/theme/fields.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/ui/popup.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/containers.h"

namespace Zentara::Theme {
namespace {

constexpr float TrackThickness = 6, HandleSize = 24, LeastSliderWidth = 120;
constexpr float LeastMenuWidth = 240, MostMenuHeight = 400;

// The frame carries its ground as an Image on its own object. AddInputField fetches that image
// again with Get to recolour the border, so the ground has to stay there.
Object& AddFieldFrame(Object& parent, std::string name) {
    Object& frame = AddRow(parent, std::move(name), {.spacing = Space::Small + 2, .padding = Insets::Symmetric(16, 0)});
    RectOf(frame).SetHints({.height = ControlHeight});
    SetGround(frame, Role::Surface, Radius::Medium, Role::Outline);
    return frame;
}

// Under the dropdown, or over it when there is more room there.
Placement MenuPlacement(Dropdown& dropdown) {
    // ScreenRect is in pixels while placements are in interface units, so both corners are divided
    // before anything is compared.
    const Rect pixels = dropdown.GetRect().ScreenRect();
    const Rect field{pixels.min / Canvas::PixelsPerUnit(), pixels.max / Canvas::PixelsPerUnit()};
    const Vec2 screen = Canvas::Size();
    // Below wins when it offers the full menu height or at least as much as above. On a screen 800
    // high, a field from 600 to 652 has 148 below, less than min(600, 400), so the menu opens
    // above with 600 - 20 = 580 of room, cut to 400. A field from 100 to 152 has 648 below, more
    // than 100, and opens downwards.
    const bool below = screen.y - field.max.y >= std::min(field.min.y, MostMenuHeight);
    const float room = (below ? screen.y - field.max.y : field.min.y) - Space::Large;
    const float width = std::max(field.Width(), LeastMenuWidth);
    // Moves a menu that would run over the right edge to the left. On a screen 360 wide, a field
    // at 200 with a menu of 240 gives min(200, 360 - 240 - 8), so the menu starts at 112.
    const float left = std::min(field.min.x, screen.x - width - Space::Small);
    // The pivot is the menu's corner next to the field. The gap of 4 units therefore stays the
    // same whatever height the content leads to, also when the menu opens upwards.
    return {.anchorMax = {0, 0},
            .pivot = below ? Anchor::TopLeft : Anchor::BottomLeft,
            .position = {left, below ? field.max.y + Space::Tiny : field.min.y - Space::Tiny},
            .sizeDelta = {width, std::min(room, MostMenuHeight)},
            .fitHeight = Fit::ContentAtMostAnchors};
}

Object& AddOption(Object& list, Dropdown& dropdown, int index, Popup& menu) {
    const bool chosen = index == dropdown.Value();
    const std::string& text = dropdown.Options()[index];
    Object& row =
        AddRow(list, text, {.spacing = Space::Small, .padding = Insets::Symmetric(Space::Medium, Space::Tiny)});
    RectOf(row).SetHints({.minHeight = TouchTarget});
    if (chosen) SetGround(row, Role::AccentSoft, Radius::Small);
    Grow(AddLabel(row, Dynamic(text), Type::Body, chosen ? Role::Accent : Role::Ink));
    if (chosen) AddIcon(row, "check", Role::Accent);

    Button& button = MakeButton(row, Radius::Small);
    button.punchScale = false;
    button.onClick.Connect(menu, &View::Hide);
    // Captures the index and not the text, so two options with equal texts can still be told
    // apart.
    button.onClick.Connect(dropdown, [&dropdown, index] { dropdown.SetValue(index); });
    return row;
}

// Each opening builds a new menu, so options set in the meantime appear the next time. The
// dropdown must stand somewhere under a Canvas, because the result of the search is used at once.
// The menu is added to the canvas's own object and not to its safe area, since MenuPlacement
// counts from the corner of the screen.
void OpenMenu(Dropdown& dropdown) {
    Object& root = AddArea(dropdown.Owner().FindInParents<Canvas>()->Owner(), "Menu");
    Popup& menu = root.Add<Popup>();
    menu.transition = {.slide = {0, -Space::Small}, .seconds = 0.15f};
    // Made before the card, so that it lies beneath it and gets the taps that miss the card.
    Button& outside = AddArea(root, "Outside").Add<Button>();
    outside.onClick.Connect(menu, &View::Hide);
    // The card is placed once, for the screen as it is now, and would be in the wrong spot after a
    // turn. The orientation at opening is remembered so that a call which reports the same one
    // leaves the menu open.
    root.Add<OrientationWatcher>([&menu, opened = Screen().IsLandscape()](bool landscape) {
        if (landscape != opened) menu.Hide();
    });

    Object& card = AddColumn(root, "Card", {.padding = Insets::Symmetric(0, Space::Small)});
    RectOf(card).Place(MenuPlacement(dropdown));
    SetGround(card, Role::Card, Radius::Medium, Role::Outline).box.shadow = Space::Large;
    ScrollView& list = AddScroll(card, "Options", Axis::Vertical, {.padding = Insets::Symmetric(Space::Small, 0)});
    for (int index = 0; index < std::ssize(dropdown.Options()); ++index)
        AddOption(list.Content(), dropdown, index, menu);
    // The row's child index equals the option's index only because the loop adds one row per
    // option, in order. Another child in the content, such as a heading, would break this.
    list.Reveal(RectOf(list.Content().Child(dropdown.Value())));
    menu.Show();
}

}  // namespace

Slider& AddSlider(Object& parent, std::string name, Role role) {
    Object& object = AddArea(parent, std::move(name));
    RectOf(object).SetHints({.height = TouchTarget - Space::Tiny, .minWidth = LeastSliderWidth});
    // The track is one handle width shorter than the object, half of it at either end, so the
    // handle stays inside at both extremes. In an object 200 wide the track runs from 12 to 188,
    // and a handle centred on an end reaches exactly 0 or 200.
    Object& track =
        AddArea(object, "Track", {Anchor::Left, Anchor::Right, Anchor::Center, {}, {-HandleSize, TrackThickness}});
    SetGround(track, role == Role::SkyAccent ? Role::GlassOutline : Role::Track, FullyRound);
    Image& fill = SetGround(AddArea(track, "Fill"), role, FullyRound);
    Image& handle =
        SetGround(AddArea(track, "Handle", Placement::At(Anchor::Center, {}, Vec2{HandleSize})), role, FullyRound);

    Slider& slider = object.Add<Slider>();
    slider.punchScale = false;
    slider.SetParts(RectOf(track), fill.GetRect(), handle.GetRect());
    return slider;
}

SliderRow AddSliderRow(Object& parent, const Caption& caption, std::string_view buttonIcon) {
    Object& row = AddColumn(parent, caption.text + " Row", {.padding = {.top = Space::Tiny}});
    Object& head = AddRow(row, "Head");
    Grow(AddLabel(head, caption));
    Text& value = AddValue(head, "Value", Aligned(Type::Detail, Align::End), Role::InkMuted);

    Object& line = AddRow(row, "Line", {.spacing = Space::Tiny});
    Button& button = AddIconButton(line, caption.text + " Button", buttonIcon);
    // The button is made even without an icon, because SliderRow holds a reference that must refer
    // to something.
    button.Owner().SetActive(!buttonIcon.empty());
    return {Grow(AddSlider(line, caption.text)), value, button};
}

Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options) {
    Object& frame = AddFieldFrame(parent, std::move(name));
    Dropdown& dropdown = frame.Add<Dropdown>();
    dropdown.caption = Grow(AddValue(frame, "Text", Lines(Type::Body, 1)));
    AddIcon(frame, "expand_more", Role::InkMuted);
    dropdown.punchScale = false;
    SetFeedback(dropdown, Radius::Medium, "Click");
    dropdown.SetOptions(std::move(options));
    // The handler may keep a plain reference, as the signal it is connected to belongs to that
    // same dropdown.
    dropdown.onOpen.Connect([&dropdown] { OpenMenu(dropdown); });
    return dropdown;
}

InputField& AddInputField(Object& parent, std::string name, const Caption& placeholder, std::string_view icon) {
    Object& frame = AddFieldFrame(parent, std::move(name));
    if (!icon.empty()) AddIcon(frame, icon, Role::InkMuted);
    // The hint and the typed text share this window, whose Clip cuts off what does not fit. It
    // takes the spare width of the frame, after the icon if there is one.
    Object& window = AddArea(frame, "Window");
    window.Add<Clip>();
    RectOf(window).SetHints({.minWidth = TouchTarget, .grow = 1, .align = Align::Stretch});
    Text& hint = AddLabel(window, placeholder, Lines(Type::Body, 1), Role::InkMuted);

    InputField& field = frame.Add<InputField>();
    field.punchScale = false;
    // Takes only the size from Body and not its minSize of 14, so that shrinking limit does not
    // carry over to the typed text.
    field.SetParts(AddValue(window, "Typed", {.size = Type::Body.size}), hint);
    Paint(field, field.caretColor, Role::Accent);
    // Get finds the ground here and not the icon's picture, since the icon's Image sits on a child
    // of the frame.
    field.onFocusChanged.Connect([&ground = frame.Get<Image>()](bool focused) {
        Paint(ground, ground.box.borderColor, focused ? Role::Accent : Role::Outline);
    });
    return field;
}

}  // namespace Zentara::Theme
