/*
 * Builds the information panel in two arrangements and ties sheets to their toggles. Both panel
 * builders make the root, add their panel component, let AddFrame lay a header over a scrolled
 * column, and then fill that column. Showing and hiding run over named events, so the close button
 * raises the same event as a tap beside the panel. A component next to the view notes once a frame
 * whether it is shown, and the back key is judged by that note. A sheet that hides turns its
 * toggle off, which keeps the two in step.
 */
#include "scenes/legacy/legacy_info_sheet.h"

#include "engine/scene/clock.h"
#include "engine/scene/events.h"
#include "galaxy/lists/category_list.h"

namespace Zentara::Scenes {
namespace {

using GalaxyScene::InfoPanelS1Common;

constexpr float HeaderHeight = 76, SideWidth = 420, PictureHeight = 230, LeastSwipe = 24;
// A block of facts opens with a line break, which needs no room of its own.
constexpr TextStyle FactStyle{.size = 18, .padding = {.top = -18 * LineHeight, .bottom = -18 * LineHeight}};

// Tells of a finger that has been dragged up or down over its rectangle.
class SwipeZone : public Element {
public:
    // -1 for up, 1 for down.
    explicit SwipeZone(float way) : way_(way) {}

    Signal<> onSwipe;

    bool TakesTouches() const override { return true; }
    // Both zones cover the same rectangle, and the sign decides between them. For way_ = -1, a
    // direction of (0.3, -0.9) gives 0.9 > 0.3 and is taken, while (0.3, 0.9) gives -0.9 and is
    // refused. A drag at exactly 45 degrees is refused by both.
    bool WantsDrag(Vec2 direction) override { return direction.y * way_ > std::abs(direction.x); }
    // The travel is signed, so going back takes away from it: 40 along and 20 back leave 20, which
    // is no swipe.
    void OnDrag(const Pointer& pointer) override { travel_ += pointer.move.y * way_; }
    void OnDragEnd(const Pointer&) override {
        // Reads the sum and clears it in one step. Without the reset, the travel of a drag that
        // fell short would count towards the next one.
        if (std::exchange(travel_, 0) > LeastSwipe) onSwipe();
    }

private:
    float way_, travel_ = 0;
};

// Keeps the scene's title for as long as the panel is hidden, and knows when it was last open.
class PanelWatch : public Component {
public:
    int idleTitle = 0;

    bool WasOpen() const { return wasOpen_; }

protected:
    void OnLateFrame() override {
        // Noted once a frame, so until the next late frame WasOpen still tells how things stood
        // before any key or tap of the current one. InfoPanelTookBack relies on that delay.
        wasOpen_ = Owner().Get<View>().IsShown();
        if (!wasOpen_) CommonGlobals::Instance().TitleText->SetText(CommonGlobals::Other(idleTitle));
    }

private:
    bool wasOpen_ = false;
};

// Shows the credit only while `article` has a text.
class ArticleCredit : public Component {
public:
    Ref<Text> article, credit;

protected:
    // The component sits on the column and not on the credit, so switching the credit off leaves
    // the object that makes this check untouched.
    void OnLateFrame() override { credit->Owner().SetActive(!article->GetText().empty()); }
};

// The negative width ends the zone short of the two header buttons, which would otherwise lie
// under or over an area that takes touches.
SwipeZone& AddSwipeZone(Object& panel, const char* name, float way) {
    return AddArea(panel, name,
                   {Anchor::TopLeft, Anchor::TopRight, Anchor::TopLeft, {}, {-2 * TouchTarget - 30, HeaderHeight}})
        .Add<SwipeZone>(way);
}

Button& AddHeaderButton(Object& panel, const char* name, std::string_view icon, float fromRight) {
    Button& button = AddIconButton(panel, name, icon, Emphasis::Secondary);
    RectOf(button).Place(Placement::At(Anchor::TopRight, {-fromRight, 16}, Vec2{TouchTarget}));
    return button;
}

Object& AddPanelRoot(const Shell& shell) {
    Object& holder = AddArea(shell.sheets, "Info holder");
    PlaceByOrientation(
        holder, Placement::Fill({Space::Small, Space::Small, Space::Small, 0}),
        {Anchor::TopRight, Anchor::BottomRight, Anchor::BottomRight, {-Space::Small, 0}, {SideWidth, -Space::Small}});
    // InfoPanelTookBack finds the view by this name, so the two must change together.
    Object& root = AddArea(holder, "InfoPanel");
    SetGround(root, Role::Sheet, Radius::Large, Role::Outline).hidesInterface = true;
    return root;
}

void BindView(InfoPanelS1Common& panel, const Hud& hud, int idleTitle) {
    View& view = panel.Owner().Add<View>();
    view.hideOnBack = false;
    view.transition.slide = {0, 150};
    panel.Owner().Add<PanelWatch>().idleTitle = idleTitle;
    // The panel may be open already, and is then filled anew.
    OnEvent("GoTo InfoPanel").Connect(view, [&view] {
        view.Show();
        RaiseEvent("InfoPanel");
    });
    // Together with "ShowSettings" below, this keeps the panel and the settings from being open at
    // once: each one's opening hides the other.
    OnEvent("GoTo InfoPanel").Connect(hud.settings.sheet.view, &View::Hide);
    for (const char* event : {"HideInfoPanel", "ShowSettings"}) OnEvent(event).Connect(view, &View::Hide);
    // Hung on onHide and not on the events, so the selection is dropped and the panel lowered
    // whichever event closed it.
    view.onHide.Connect(panel, &InfoPanel::DeselectEverything);
    view.onHide.Connect(panel, &InfoPanel::PanelDown);

    View& bar = hud.bar.Add<View>();
    bar.hideOnBack = false;
    bar.ShowAtOnce();
    OnEvent("Activate BottomBar").Connect(bar, &View::Show);
    OnEvent("Deactivate BottomBar").Connect(bar, &View::Hide);
}

// The children of InfoPanelPart in their order, and the rest after them. Returns the scrolled column.
Object& AddFrame(const Shell& shell, const Hud& hud, InfoPanelS1Common& panel, int idleTitle) {
    Object& root = panel.Owner();
    SetGround(AddArea(root, "Grip", Placement::At(Anchor::Top, {0, 7}, {44, 5})), Role::Track, FullyRound);
    RectOf(AddValue(root, "Title", Type::Title))
        .Place({Anchor::TopLeft,
                Anchor::TopRight,
                Anchor::TopLeft,
                {Space::Large, 12},
                {-2 * TouchTarget - 52, HeaderHeight - 18}});
    Object& body = AddArea(root, "Body", Placement::Fill({.top = HeaderHeight}));
    ScrollView& scroll = AddScroll(body, "Scroll", Axis::Vertical,
                                   {Space::Small, {Space::Large, 0, Space::Large, InfoPanel::Overhang + Space::Large}});
    // The same role as the panel's ground, so the fade at the edge of the scrolled text blends
    // into it.
    Paint(scroll, scroll.fadeColor, Role::Sheet);
    AddHeaderButton(root, "More or less", "expand_less", 14 + TouchTarget + Space::Small)
        .onClick.Connect(panel, &InfoPanel::MovePanel);
    AddHeaderButton(root, "Close", "close", 14).onClick.Connect([] { RaiseEvent("HideInfoPanel"); });

    // The names and the directions cross: the "Bottom" zone hears swipes up and the "Top" zone
    // swipes down. Both objects go into the globals, through which they can be reached from
    // outside this function.
    SwipeZone &up = AddSwipeZone(root, "Bottom swipe zone", -1), &down = AddSwipeZone(root, "Top swipe zone", 1);
    up.onSwipe.Connect(panel, &InfoPanel::PanelUp);
    down.onSwipe.Connect([] { RaiseEvent("InfoPanel Down"); });
    shell.globals.BottomSwipeZone = up.Owner();
    shell.globals.TopSwipeZone = down.Owner();
    BindView(panel, hud, idleTitle);
    return scroll.Content();
}

// Two children: the introduction and whose it is.
void AddArticle(Object& content, InfoPanel& panel) {
    panel.wikiText = AddValue(content, "Article", {.size = 18});
    auto& credit = content.Add<ArticleCredit>();
    credit.article = panel.wikiText;
    credit.credit = AddLabel(content, "From Wikipedia, under the licence CC BY-SA.", Type::Caption, Role::InkMuted);
}

Object& AddPicturePage(Object& parent) {
    Object& page = AddArea(parent, "Page");
    Image& picture = AddPicture(page, {}, {});
    picture.GetRect().Place({});
    picture.scaling = Image::Scaling::Cover;
    picture.box.radius = Radius::Medium;
    return page;
}

void AddPagerArrow(Object& frame, ScrollView& window, const std::string& side, int step) {
    Button& arrow = AddIconButton(frame, step < 0 ? "Previous picture" : "Next picture",
                                  step < 0 ? "chevron_left" : "chevron_right", Emphasis::Glass);
    // Multiplying by -step turns both insets inwards: the left arrow (step -1) moves right by
    // Space::Small, the right arrow (step 1) moves left by as much.
    RectOf(arrow).Place(
        Placement::At(step < 0 ? Anchor::Left : Anchor::Right, {-step * Space::Small, 0}, Vec2{TouchTarget}));
    // The page is asked for at each tap, since it also changes when the pictures are dragged.
    arrow.onClick.Connect([&window, step] { window.GlideToPage(window.Page() + step); });
    OnEvent("Show " + side + " Arrow").Connect([&arrow] { arrow.Owner().SetActive(true); });
    OnEvent("Hide " + side + " Arrow").Connect([&arrow] { arrow.Owner().SetActive(false); });
}

// Two children: the pictures and their caption.
void AddPicturePager(Object& content, InfoPanelS1Common& panel) {
    Object& frame = AddArea(content, "Pictures");
    RectOf(frame).SetHints({.height = PictureHeight});
    auto& pager =
        AddPager<GalaxyScene::Grids::ObjectPicturesGridAdapter>(frame, "Pager", PictureHeight, AddPicturePage);
    // Relies on AddPager placing the adapter's object directly inside the one that scrolls.
    ScrollView& window = pager.Owner().Parent()->Get<ScrollView>();
    AddPagerArrow(frame, window, "Left", -1);
    AddPagerArrow(frame, window, "Right", 1);
    TextStyle style = Centered(Type::Caption);
    style.maxLines = 3;
    style.padding.bottom = Space::Small;
    panel.textBelowImage = pager.textBelowImage = AddValue(content, "Caption", style, Role::InkMuted);
    panel.picturePager = pager;
}

Object& AddComponentRow(Object& parent) {
    Object& row = AddArea(parent, "Component");
    RectOf(row).SetHints({.height = ControlHeight});
    SetGround(row, Role::Surface, Radius::Medium);
    RectOf(AddIcon(row, "chevron_right", Role::Accent))
        .Place({Anchor::Left, Anchor::Left, Anchor::Center, {26, 0}, Vec2{IconSize}});
    TextStyle style = Lines(Type::Body, 1);
    style.padding = {TouchTarget, 0, Space::Medium, 0};
    // The label fills the whole row and carries both the item and the button, so a tap anywhere on
    // the row counts. Its left padding keeps the name clear of the icon.
    Object& label = AddValue(row, "Name", style).Owner();
    RectOf(label).Place({});
    label.Add<GalaxyScene::S1::StarListItem>();
    MakeButton(label).punchScale = false;
    return row;
}

Object& AddComponentText(Object& parent) {
    return AddValue(parent, "Text", {.size = 17, .padding = {TouchTarget, 0, 0, Space::Small}}).Owner();
}

}  // namespace

InfoPanelS1Common& AddStructurePanel(const Shell& shell, const Hud& hud, int idleTitle) {
    auto& panel = AddPanelRoot(shell).Add<GalaxyScene::S1OLD::InfoPanelS1OLD>();
    Object& content = AddFrame(shell, hud, panel, idleTitle);
    AddArticle(content, panel);
    AddPicturePager(content, panel);
    panel.DBText = AddValue(content, "Facts", FactStyle);
    return panel;
}

// The facts come first here, and there are no pictures. The component rows are handed over as
// functions, since their number depends on the star that is shown.
InfoPanelS1Common& AddStarPanel(const Shell& shell, const Hud& hud, int idleTitle) {
    auto& panel = AddPanelRoot(shell).Add<GalaxyScene::S1::InfoPanelS2OLD>();
    Object& content = AddFrame(shell, hud, panel, idleTitle);
    panel.DBText = AddValue(content, "Facts", FactStyle);
    RectOf(AddArea(content, "Gap")).SetHints({.height = Space::Tiny});
    AddArticle(content, panel);
    panel.SystemComponentTemplate = AddComponentRow;
    panel.SystemComponentTextTemplate = AddComponentText;
    return panel;
}

// Say the panel was open at the last late frame and this key has just closed it: IsShown() would
// give false already, WasOpen() still gives true, and the key counts as used. The panel must have
// been built before this is called.
bool InfoPanelTookBack() {
    // The panel hears of the key first, and may have closed by now.
    return View::Named("InfoPanel").Owner().Get<PanelWatch>().WasOpen();
}

void BindSheet(View& sheet, PanelToggle& toggle, std::initializer_list<const char*> hideEvents) {
    // Covers every way of closing. If the toggle stayed on after an event had hidden the sheet,
    // the next tap would switch it off and show nothing.
    sheet.onHide.Connect(toggle, &PanelToggle::ToggleOff);
    sheet.onShow.Connect([] { RaiseEvent("HideSettings"); });
    OnEvent("GoTo InfoPanel").Connect(sheet, &View::Hide);
    for (const char* event : hideEvents) OnEvent(event).Connect(sheet, &View::Hide);
}

void ToggleSheet(View& sheet, PanelToggle& toggle) {
    toggle.Toggle();
    // Only the on case is handled here; hiding is left to the events that BindSheet connects.
    if (toggle.isOn) sheet.Show();
}

}  // namespace Zentara::Scenes
