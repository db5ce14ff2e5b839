/*
 * Builds the frame round the sky and the card that goes with a picked target. AddHud comes first,
 * as AddPinCard measures the room for the card from the settings button and from the footer that
 * holds the bar. Each part also enters its rectangles in the shell's crowd as obstacles. After
 * that the work is done frame by frame by CardKeeper, which reads where the pin's ring is and
 * places the card relative to it, and by an orientation watcher that rearranges the footer.
 */
#include "scenes/shared/hud.h"

#include "engine/scene/clock.h"

namespace Zentara::Scenes {
namespace {

// SettingsWidth is the strip at the right that the title leaves free for the settings button.
constexpr float Edge = Space::Large, SettingsWidth = 100, DockWidth = 400;
constexpr float RingSize = 44, MostCardWidth = 430;

// Keeps a pin's card by its ring, on the side away from the middle of the screen where there is room. The card rests
// while the target stays near or races, so that its buttons can be hit although the target moves. It stays clear of
// the sheets, and fades while they leave it no room.
class CardKeeper : public Component {
public:
    Ref<TargetLabel> pin;
    // AddPinCard passes the settings button here, so the room starts below that button and not
    // below the title.
    Ref<RectTransform> header;
    Ref<RectTransform> footer;
    Ref<CanvasGroup> group;

protected:
    // The ring must have its place for this frame before the card is measured from it, so this
    // runs late; lower orders run earlier.
    int FrameOrder() const override { return 5; }

    void OnLateFrame() override {
        // Without a placed ring there is nothing to measure from, so the card and its fading stay
        // as they are.
        if (!pin->IsPlaced()) return;
        const Vec2 ring = pin->rect->AnchoredPosition();
        // The exchange stands first so that it runs each frame and followed_ stays up to date. A
        // pin still under 0.2 alpha also counts as fresh: the card can jump while it can hardly be
        // seen.
        const bool fresh = std::exchange(followed_, pin->currentTarget) != pin->currentTarget || pin->alpha < 0.2f;
        // y runs down, so -1 is above the ring. On a canvas 800 high the limit is 400 - 22 = 378:
        // a ring at 300 gets its card above, one at 390 below.
        if (fresh) side_ = {0, ring.y < Canvas::Size().y / 2 - RingSize / 2 ? -1 : 1};
        const Vec2 wanted = CornerFor(ring);
        // Setting both at once makes the card appear in place, not glide over from the last
        // target.
        if (fresh) corner_ = goal_ = wanted;
        // The limit is scaled by the frame's time: at 60 frames a second, a ring that moves more
        // than about 1.17 units in a frame is racing.
        const bool racing =
            glm::distance(std::exchange(lastRing_, ring), ring) > FastestFollowed * Time().unscaledDelta;
        // A goal that has left the room, say because a sheet opened, is replaced even while the
        // target races. Otherwise the goal holds until the wanted corner is more than 14 units
        // away.
        if ((!racing && glm::distance(wanted, goal_) > Slack) || OnScreen(goal_) != goal_) goal_ = wanted;
        corner_ = Lerp(corner_, goal_, DampFactor(Damping, Time().unscaledDelta));
        // The card is a child of the pin, which moves with the ring. Taking the ring away cancels
        // that movement: a corner at (200, 300) and a ring at (180, 400) give (20, -100).
        RectOf(*this).SetAnchoredPosition(corner_ - ring);

        const Rect room = Room();
        const Vec2 size = RectOf(*this).Size();
        const bool fits = room.Width() >= size.x && room.Height() >= size.y;
        group->alpha = Lerp(group->alpha, fits ? 1.0f : 0.0f, DampFactor(Damping, Time().unscaledDelta));
        // The fade takes a while, but touches are let through as soon as the card no longer fits.
        group->blocksTouches = fits;
    }

private:
    // Gap runs from the ring's centre to the card's edge: 22 for the ring's radius and 14 beyond
    // it, 36 in all.
    static constexpr float Slack = 14, Gap = RingSize / 2 + Slack, Damping = 14;
    static constexpr float FastestFollowed = 70;  // units a second

    // Returns the card's top left corner and may change side_. For a ring at (400, 300), a card of
    // 200 by 100 and the side (0, 1), the card's middle is at (400, 386) and its corner at (300,
    // 336), before it is held inside the room. The layout is rebuilt first because a new name or
    // button changes the size.
    Vec2 CornerFor(Vec2 ring) {
        RectOf(*this).RebuildLayout();
        const Vec2 size = RectOf(*this).Size();
        const auto cornerAt = [&](Vec2 side) { return OnScreen(ring + side * (size / 2.0f + Gap) - size / 2.0f); };
        // The present side is tried first, so the card changes sides only when it must; then come
        // below, above, right and left. If the card would cover the ring on each of them, the
        // present side is kept.
        for (const Vec2 side : {side_, Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
            if (Rect::At(cornerAt(side), size).Overlaps(Rect::Around(ring, Vec2(RingSize)))) continue;
            side_ = side;
            break;
        }
        return cornerAt(side_);
    }

    // In units: between the header and the footer, and left of or over the sheets on show.
    Rect Room() const {
        // The rectangles on screen are in pixels and the card's position is in canvas units, hence
        // the division at the end.
        const float perUnit = Canvas::PixelsPerUnit();
        const Rect sky{{0, header->ScreenRect().max.y}, {Canvas::Size().x * perUnit, footer->ScreenRect().min.y}};
        const Rect open = UncoveredBySheets(sky);
        return Rect{open.min / perUnit, open.max / perUnit}.Inset(Insets::All(Space::Medium));
    }

    Vec2 OnScreen(Vec2 corner) const {
        const Rect room = Room();
        // The room's near corner wins over its far one. In a room from 16 to 300, a card 400 wide
        // gets min(x, -100) and then 16, so its left edge, not its right, stays in view.
        return glm::max(room.min, glm::min(corner, room.max - RectOf(*this).Size()));
    }

    Ref<FloatingTarget> followed_;
    // All three are in canvas units from the top left: where the card is, where it glides to, and
    // where the ring was a frame ago.
    Vec2 corner_{0}, goal_{0}, lastRing_{0};
    Vec2 side_{0, 1};  // of the ring
};

// Runs for either orientation, so whatever one branch sets the other must set back. In landscape
// the bar comes first and grows, which pushes the dock, 400 wide, to the right; in portrait the
// dock lies over the bar.
void ArrangeFooter(Object& footer, Object& dock, Object& bar, bool landscape) {
    auto& group = footer.Get<LayoutGroup>();
    group.SetDirection(landscape ? Direction::Row : Direction::Column);
    group.EditStyle().align = landscape ? Align::End : Align::Stretch;
    bar.SetSiblingIndex(landscape ? 0 : 1);
    LayoutStyle& barStyle = bar.Get<LayoutGroup>().EditStyle();
    barStyle.justify = landscape ? Align::Start : Align::Center;
    // At the left edge a caption would touch the screen's border. Five buttons still fit beside a sheet.
    barStyle.padding.left = landscape ? Space::Small : 0;
    RectOf(bar).SetHints({.grow = landscape ? 1.0f : 0.0f});
    RectOf(dock).SetHints(landscape ? SizeHints{.width = DockWidth} : SizeHints{});
}

}  // namespace

Hud AddHud(const Shell& shell, ToggleSettings& opener) {
    Object& header = AddColumn(shell.hud, "Header", {.spacing = 2, .align = Align::Start});
    Placement top = Placement::TopEdge({Edge + Space::Tiny, Edge, SettingsWidth, 0});
    top.pivot = Anchor::TopLeft;
    top.position = {Edge + Space::Tiny, Edge};
    top.fitWidth = Fit::ContentAtMostAnchors;
    RectOf(header).Place(top);
    Text& title = AddValue(header, "Title", Shadowed(Type::Display), Role::SkyInk);
    shell.globals.TitleText = title;
    Object& subtitle = AddRow(header, "Subtitle", {.spacing = Space::Small});

    Button& settingsButton = AddSettingsButton(shell.hud, opener);
    RectOf(settingsButton).Place(Placement::Hug(Anchor::TopRight, {-Space::Small, Edge}));

    Object& footer = AddColumn(shell.hud, "Footer");
    RectOf(footer).Place(Placement::BottomEdge({Space::Tiny, 0, Space::Tiny, Space::Medium}));
    Object& dock = AddColumn(footer, "Dock", {.spacing = Space::Small, .padding = Insets::Symmetric(16, 0)});
    Object& bar = AddRow(footer, "Bar", {.align = Align::Start});
    footer.Add<OrientationWatcher>([&](bool landscape) { ArrangeFooter(footer, dock, bar, landscape); });

    // Appended, because the pin's card and the info sheet add to the same list.
    shell.crowd.obstacles.insert(shell.crowd.obstacles.end(),
                                 {RectOf(header), RectOf(settingsButton), RectOf(dock), RectOf(bar)});
    shell.crowd.ceiling = RectOf(header);
    return {title, subtitle, settingsButton, AddSettingsPanel(shell, opener), dock, bar};
}

void AddEdgeShades(const Shell& shell, bool underTheBar) {
    const auto addShade = [&](float edge, float offset, float height, Color top, Color bottom) {
        Object& area =
            AddArea(*shell.labels.Parent(), "Shade", {{0, edge}, {1, edge}, {0.5f, edge}, {0, offset}, {0, height}});
        // First among the siblings, so that the shade lies beneath the labels.
        area.SetSiblingIndex(0);
        Image& shade = area.Add<Image>();
        shade.color = top;
        shade.box.bottomColor = bottom;
    };
    // Under the title's line the sky is held back nearly all the way, so that no body passing there reads as part of
    // the title; then the shade eases out, with no step where a bright body fills the top of the screen.
    constexpr std::pair<float, float> FromTheTop[] = {{0, 0.98f}, {72, 0.93f}, {100, 0.62f}, {126, 0.2f}, {150, 0}};
    // Five stops make four strips, each starting with the alpha that the one above ends with: the
    // second runs from 72 to 100 and from 0.93 to 0.62.
    for (std::size_t i = 0; i + 1 < std::size(FromTheTop); ++i) {
        const auto [from, above] = FromTheTop[i];
        const auto [to, below] = FromTheTop[i + 1];
        addShade(0, from, to - from, Colors::Black.WithAlpha(above), Colors::Black.WithAlpha(below));
    }
    if (underTheBar) addShade(1, 0, 150, Colors::Clear, Colors::Black.WithAlpha(0.85f));
}

Object& AddEmptySectorNotice(Object& parent) {
    Object& notice = AddGlassPanel(parent, "Empty sector");
    RectOf(notice).Place(Placement::Hug(Anchor::Center)).SetHints({.maxWidth = 360});
    AddLabel(notice, "No known star system lies in this sector.", Centered(Type::Body), Role::SkyInk);
    return notice;
}

PinCard AddPinCard(const Shell& shell, const Hud& hud, TargetLabel& pin) {
    // The pin has no size of its own, so its position is the ring's centre, which CardKeeper
    // relies on.
    Object& root = AddArea(shell.labels, "Pin", Placement::At(Anchor::TopLeft, {}, {}));
    Image& ring = AddArea(root, "Ring", Placement::At(Anchor::Center, {}, Vec2{RingSize})).Add<Image>();
    ring.color = Colors::Clear;
    ring.box = {.radius = FullyRound, .borderWidth = 2, .borderColor = ColorOf(Role::SkyAccent)};

    Object& card = AddColumn(root, "Card", {.spacing = Space::Tiny, .padding = {Space::Medium, 2, 2, Space::Medium}});
    RectOf(card).Place(Placement::Hug(Anchor::TopLeft)).SetHints({.maxWidth = MostCardWidth});
    SetGround(card, Role::Glass, Radius::Large, Role::GlassOutline);
    Object& heading = AddRow(card, "Heading", {.spacing = Space::Small, .padding = {.left = Space::Small}});
    Image& icon = AddPicture(heading, {}, Vec2{IconSize});
    Text& name = Grow(AddValue(heading, "Name", Lines(Type::Strong, 2), Role::SkyInk));
    Button& close = AddIconButton(heading, "Deselect", "close");
    Paint(IconOf(close), Role::SkyInkMuted);
    Object& summary = AddRow(
        card, "Summary", {.spacing = Space::Tiny, .padding = {Space::Small, Space::Tiny, Space::Medium, Space::Tiny}});
    RectOf(summary).SetHints({.align = Align::Start});
    Object& actions =
        AddRow(card, "Actions", {.spacing = Space::Small, .padding = {.top = Space::Tiny, .right = Space::Medium - 2}});

    pin.parent = RectOf(shell.labels);
    pin.rect = RectOf(root);
    pin.title = name;
    pin.group = root.Add<CanvasGroup>();
    auto& keeper = card.Add<CardKeeper>();
    // The card has a group apart from the pin's, so it can fade for want of room while the ring
    // stays visible.
    keeper.group = card.Add<CanvasGroup>();
    keeper.pin = pin;
    keeper.header = RectOf(hud.settingsButton);
    keeper.footer = RectOf(*hud.bar.Parent());
    shell.crowd.obstacles.insert(shell.crowd.obstacles.end(), {RectOf(ring), RectOf(card)});
    shell.crowd.pin = pin;
    return {root, card, icon, name, close, summary, actions};
}

Button& AddPinAction(const PinCard& pin, const Caption& caption, std::string_view icon, bool primary) {
    Button& button = AddButton(pin.actions, caption, primary ? Emphasis::Primary : Emphasis::Glass, icon);
    button.Owner().Get<LayoutGroup>().EditStyle().padding = Insets::Symmetric(14, 0);
    RectOf(button).SetHints({.minHeight = TouchTarget, .grow = 1});
    return button;
}

}  // namespace Zentara::Scenes
