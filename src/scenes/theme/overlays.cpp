/*
 * Builds what lies over a scene: sheets, views, dialogs, toasts and the popup canvas. Every sheet
 * made by AddSheet is entered in one shared list, from which UncoveredBySheets works out how much
 * of the sky is still visible; ShiftIntoRoom turns such a rectangle into an offset from the middle
 * of the screen. A sheet's place depends on the orientation and is set again by its watcher
 * through PlaceSheet. Dialogs wrap a message card in a popup with a scrim, while a toast is a
 * popup on its own.
 */
#include "scenes/theme/overlays.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/containers.h"

namespace Zentara::Theme {
namespace {

constexpr float SideSheetWidth = 450, MostSheetWidth = 680, MostCardWidth = 440, MostToastWidth = 500;
constexpr float SheetSlide = 90, ToastTop = 96;
// The scrim reaches past the safe area, and still covers the screen while the popup is scaled.
constexpr float ScrimOverhang = 200;

// The one list of sheets, shared by all parents for as long as the program runs. Each call first
// drops the entries whose view is gone, so a caller may use the rest without a test. Don't call it
// again while looping over the result, because erasing would upset the loop.
std::vector<Ref<View>>& Sheets() {
    static std::vector<Ref<View>> sheets;
    std::erase_if(sheets, [](const Ref<View>& sheet) { return !sheet; });
    return sheets;
}

// Sets the whole placement anew, which also undoes what WidenSheet did. In landscape the
// SheetStyle has no effect: the sheet is 450 wide and as high as its parent less 8 at either end.
void PlaceSheet(View& view, const SheetStyle& style, bool landscape) {
    Placement placement = Placement::BottomEdge(Insets::All(Space::Small));
    // Heights count from the top, so a height of 0.8 puts the upper anchor at 0.2 and keeps the
    // top fifth free.
    placement.anchorMin.y = 1 - style.height;
    if (!style.fitContent) placement.fitHeight = Fit::Anchors;
    if (landscape)
        placement = {Anchor::TopRight,
                     Anchor::BottomRight,
                     Anchor::Right,
                     {-Space::Small, 0},
                     {SideSheetWidth, -2 * Space::Small}};
    view.GetRect().Place(placement);
    view.transition.slide = landscape ? Vec2{SheetSlide, 0} : Vec2{0, SheetSlide};
}

}  // namespace

void WidenSheet(const Sheet& sheet, bool wide) {
    constexpr float LeftForTheSky = 0.38f;  // of the screen's width, which the title needs
    if (!Screen().IsLandscape()) return;
    Placement placement = sheet.view.GetRect().GetPlacement();
    const float widest = std::min(MostSheetWidth, (1 - LeftForTheSky) * static_cast<float>(Screen().width));
    // The larger of the two is taken so that widening never makes the sheet narrower. At a width
    // of 600 the share left is 372, and the sheet stays at 450.
    placement.sizeDelta.x = wide ? std::max(widest, SideSheetWidth) : SideSheetWidth;
    sheet.view.GetRect().Place(placement);
}

// The four parts are children of one column, in the order header, top, body and footer. Only the
// body grows, through AddScroll, and so it takes the height the others leave and keeps the footer
// at the bottom.
Sheet AddSheet(Object& parent, std::string viewName, const Caption& title, const SheetStyle& style) {
    Object& root = AddColumn(parent, std::move(viewName), {.padding = {.bottom = Space::Medium}});
    RectOf(root).SetHints({.maxWidth = MostSheetWidth});
    SetGround(root, Role::Sheet, Radius::Large, Role::Outline).hidesInterface = true;
    View& view = root.Add<View>();
    view.raiseOnShow = true;
    Sheets().emplace_back(view);
    // The style is copied into the watcher because the argument may be a temporary, while the view
    // lives on the same object as the watcher.
    root.Add<OrientationWatcher>([&view, style](bool landscape) { PlaceSheet(view, style, landscape); });

    Object& header = AddRow(root, "Header", {Space::Small, {Space::Large, 14, 14, Space::Small + 2}});
    Text& label = Grow(AddLabel(header, title, Type::Title));
    Button& close = AddIconButton(header, "Close", "close", Emphasis::Secondary);
    close.onClick.Connect(view, &View::Hide);

    Object& top = AddColumn(root, "Top", {Space::Medium, {Space::Large, 0, Space::Large, Space::Medium}});
    ScrollView& scroll =
        AddScroll(root, "Body", Axis::Vertical, {Space::Medium, {Space::Large, 0, Space::Large, Space::Small}});
    // The fade has the colour of the sheet's ground, so scrolled content seems to vanish into it.
    Paint(scroll, scroll.fadeColor, Role::Sheet);
    Object& footer = AddRow(root, "Footer",
                            {.spacing = Space::Medium,
                             .padding = {Space::Large, Space::Medium, Space::Large, Space::Small},
                             .align = Align::Stretch,
                             .equalWidths = true});
    return {view, header, label, close, top, scroll, scroll.Content(), footer};
}

// Hidden and inactive sheets are passed over, as are those that don't touch what is left of the
// sky. In portrait, a sky from 0 to 2000 with a sheet whose top is at 800 comes back as 0 to 800;
// a second sheet is then measured against that smaller rectangle.
Rect UncoveredBySheets(Rect sky) {
    const bool atTheSide = Screen().IsLandscape();
    for (const Ref<View>& sheet : Sheets()) {
        if (!sheet->IsShown() || !sheet->IsActive()) continue;
        const Rect covered = sheet->GetRect().ScreenRect();
        if (!covered.Overlaps(sky)) continue;
        if (atTheSide)
            sky.max.x = std::min(sky.max.x, covered.min.x);
        else
            sky.max.y = std::min(sky.max.y, covered.min.y);
    }
    return sky;
}

// The order of the rooms is their order of preference, and exactly 40% is not enough. On a screen
// of 1000 by 2000, a room from (0, 0) to (1000, 1200) passes, and the result is (0, (1200 - 2000)
// / 2) = (0, -400), which is upwards.
Vec2 ShiftIntoRoom(std::initializer_list<Rect> rooms) {
    constexpr float LeastRoom = 0.4f;
    const Vec2 screen = Screen().Size();
    for (const Rect& room : rooms) {
        const Vec2 size = room.Size();
        if (size.x > LeastRoom * screen.x && size.y > LeastRoom * screen.y)
            return (room.min + room.max - screen) / 2.0f;
    }
    return Vec2(0);
}

View& AddView(Object& parent, std::string name, const Placement& placement) {
    View& view = AddArea(parent, std::move(name), placement).Add<View>();
    view.hideOnBack = false;
    return view;
}

MessageCard AddMessageCard(Object& parent, std::string name, const Message& message) {
    Object& card = AddColumn(parent, std::move(name), {Space::Medium, {24, 28, 24, 24}});
    Placement placement = Placement::Fill(Insets::All(Space::Large));
    placement.fitHeight = Fit::ContentAtMostAnchors;
    RectOf(card).Place(placement).SetHints({.maxWidth = MostCardWidth});
    SetGround(card, Role::Card, Radius::Large, Role::Outline).box.shadow = Space::Huge;

    // The icon is switched off rather than left out when there is none, which keeps the card's
    // children at the same indices.
    AddIcon(card, message.icon, Role::Accent, 44).Owner().SetActive(!message.icon.empty());
    Text& title = AddLabel(card, message.title, Centered(Type::Title));
    Text& text = Grow(AddLabel(card, message.text, Centered(Type::Body), Role::InkMuted));
    Object& buttons = AddRow(
        card, "Buttons",
        {.spacing = Space::Medium, .padding = {.top = Space::Medium}, .align = Align::Stretch, .equalWidths = true});
    // The count is read before AddButton adds its child, so it is 0 for the first caption alone.
    for (const Caption& caption : message.buttons)
        AddButton(buttons, caption, buttons.ChildCount() == 0 ? Emphasis::Primary : Emphasis::Secondary);
    return {card, title, text, buttons};
}

Popup& AddDialog(Object& parent, std::string name, const Message& message) {
    Object& root = AddArea(parent, std::move(name));
    // On a screen 1000 wide the scrim measures 1400, and 1288 at the popup's scale of 0.92, still
    // more than the screen. As a ground it also stops touches from reaching what lies behind.
    SetGround(AddArea(root, "Scrim", Placement::Fill(Insets::All(-ScrimOverhang))), Role::Scrim, 0);
    const MessageCard card = AddMessageCard(root, "Card", message);

    Popup& popup = root.Add<Popup>();
    popup.transition = {.scale = 0.92f, .seconds = 0.18f};
    popup.labels = {card.title, card.text};
    // Connects the buttons that exist now. One added to the row later does not hide the dialog
    // unless its own code connects it.
    for (Object* button : card.buttons.Children()) button->Get<Button>().onClick.Connect(popup, &View::Hide);
    return popup;
}

Popup& AddToast(Object& parent, std::string name, const Caption& text, std::string_view icon) {
    Object& root = AddRow(parent, std::move(name), {Space::Medium, Insets::Symmetric(Space::Large, 16)});
    Placement placement = Placement::TopEdge({Space::Large, ToastTop, Space::Large, Space::Large});
    placement.fitWidth = Fit::ContentAtMostAnchors;
    RectOf(root).Place(placement).SetHints({.maxWidth = MostToastWidth});
    Image& ground = SetGround(root, Role::Card, Radius::Medium + Space::Tiny, Role::Outline);
    // Takes back what SetGround switched on, so a tap on the notice reaches the interface under
    // it.
    ground.blocksTouches = false;
    ground.box.shadow = Space::Large;
    // Added before the label, which makes the label child 1. That holds for an empty icon name
    // too, since AddIcon makes its object anyway.
    AddIcon(root, icon, Role::Accent);

    Popup& popup = root.Add<Popup>();
    popup.labels = {AddLabel(root, text, {.size = 18, .minSize = 14})};
    popup.transition.slide = {0, -Space::Huge};
    popup.autoHide = true;
    popup.hideOnBack = false;
    return popup;
}

// The database is put on the safe area that AddCanvas returns, not on the object with the Canvas,
// so a search for it has to start there.
PopupDatabase& AddPopupLayer(Object& parent) {
    return AddCanvas(parent, "Popups", Layer::Popups).Add<PopupDatabase>();
}

}  // namespace Zentara::Theme
