/*
 * Walks the hints from newest to oldest each late frame, asks each active one's locator for screen
 * pixels, and lets the first that answers have the screen while the others fade out. The winner
 * turns those pixels into its own units and places its bubble; drawing later reads the stored
 * target and bubble to add the ring and arrow. Locators test what is on show and uncovered at that
 * moment, so hints follow the interface without being told of changes.
 */
#include "scenes/system/tour/hints.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "engine/ui/motion.h"
#include "engine/ui/walk.h"

namespace Zentara::Scenes {
namespace {

constexpr float RingGap = 5, ArrowLength = 34, ArrowHead = 9, MostBubbleWidth = 470;
constexpr float FadeSeconds = 0.2f, PulseSeconds = 1.4f;

// Whether a bubble on those pixels would hide a control that the user may touch, beside the one pointed at.
bool HidesAControl(const Rect& bubble, const Rect& target) {
    // A cheap sample of the bubble: its middle and four points a tenth in from the corners. A 200
    // by 100 bubble at the origin is tested at (100, 50), (20, 10), (180, 90), (20, 90) and (180,
    // 10).
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.1f), Vec2(0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)}) {
        const Vec2 point = bubble.min + share * bubble.Size();
        if (target.Contains(point)) continue;
        const Hit hit = HitTest(point);
        const Control* control = hit.rect ? hit.rect->Owner().FindInParents<Control>() : nullptr;
        if (hit.interactable && control && control->interactable) return true;
    }
    return false;
}

}  // namespace

// The reference is tested on each call, so a locator may outlive its object and then answers with
// nothing.
Locator At(Object& object) {
    return [target = Ref(object)]() -> std::optional<Rect> {
        if (!target || !target->IsActiveInHierarchy()) return std::nullopt;
        const Rect pixels = RectOf(*target).ScreenRect();
        // Only the centre is tested. A hit on something inside the target counts as the target
        // itself, while a panel lying over its middle makes the hint give way.
        const Hit hit = HitTest(pixels.Center());
        // A label takes no touches, so it counts as uncovered when nothing does.
        const bool reachable = hit.rect ? hit.rect->Owner().IsWithin(*target) : !target->FindInChildren<Control>();
        return reachable ? std::optional(pixels) : std::nullopt;
    };
}

void Hint::PointAt(const Rect& pixels) {
    RectTransform& bubble = RectOf(Owner().Child(0));
    // The size read below comes from the layout, and captions may change while the game runs, so
    // the layout is brought up to date first.
    bubble.RebuildLayout();
    target_ = {GetRect().ScreenToLocal(pixels.min), GetRect().ScreenToLocal(pixels.max)};
    const Vec2 size = bubble.Size();
    // Names and titles stand over what they name, so the bubble goes under it where it can, unless it would hide
    // controls there that it would not hide above.
    const float under = target_.max.y + RingGap + ArrowLength, over = target_.min.y - RingGap - ArrowLength - size.y;
    // For a target from y 100 to 150 and a bubble 60 high, under is 150 + 5 + 34 = 189 and over is
    // 100 - 5 - 34 - 60 = 1.
    const bool fitsUnder = under + size.y <= GetRect().Size().y - Space::Medium;
    // An empty target keeps this corner's height, which centres the bubble on the spot.
    Vec2 corner = target_.Center() - size / 2.0f;
    // The left margin is applied last, so it wins when the bubble is too wide for both margins.
    corner.x = std::max(Space::Medium, std::min(corner.x, GetRect().Size().x - size.x - Space::Medium));
    if (!pixels.Empty()) {
        const auto hides = [&](float top) {
            // Hit tests work in screen pixels, so the bubble's place in local units is converted
            // back.
            return HidesAControl(GetRect().ToScreen().Bounds(Rect::At({corner.x, top}, size)), pixels);
        };
        const bool roomOver = over >= Space::Medium;
        corner.y = fitsUnder && !(roomOver && hides(under) && !hides(over)) ? under : over;
    }
    bubble.SetAnchoredPosition(corner);
    bubble_ = Rect::At(corner, size);
}

void Hint::DrawOver(Painter& painter) {
    if (target_.Empty()) return;
    const Color accent = ColorOf(Role::Guide);
    // Unscaled time keeps the pulse at its own pace when the game's time is sped up.
    const float pulse = static_cast<float>(std::fmod(Time().unscaledTime, PulseSeconds)) / PulseSeconds;
    const auto ring = [&](float gap, float alpha) {
        painter.Box(target_.Grown(gap), Colors::Clear,
                    {.radius = Radius::Large + gap, .borderWidth = 2.5f, .borderColor = accent.WithAlpha(alpha)});
    };
    ring(RingGap, 1);
    // A second ring spreads up to 14 units beyond the steady one as it fades from 0.6 to nothing,
    // so the restart of the pulse does not show as a jump.
    ring(RingGap + 14 * EaseOut(pulse), 0.6f * (1 - pulse));

    const bool down = bubble_.Center().y < target_.Center().y;
    const float way = down ? 1 : -1, x = target_.Center().x;
    const Vec2 tail{x, down ? bubble_.max.y : bubble_.min.y};
    // The tip swings between 22 and 28 units from the bubble, and the steady ring's gap begins at
    // 34, so the arrow does not reach it. A full turn of the sine for each pulse makes the motion
    // join up.
    const Vec2 tip = tail + Vec2(0, way * (ArrowLength - 9 + 3 * std::sin(Radians(360 * pulse))));
    for (const Vec2 from : {tail, tip - Vec2(ArrowHead, way * ArrowHead), tip - Vec2(-ArrowHead, way * ArrowHead)})
        painter.Line(from, tip, 3.5f, accent);
}

Object& HintBoard::AddHint(Object& parent, const Caption& text, Locator where, std::string_view icon) {
    Object& root = AddArea(parent, "Hint");
    Object& bubble = AddRow(root, "Bubble", {Space::Medium, Insets::Symmetric(18, Space::Medium)});
    RectOf(bubble).Place(Placement::Hug(Anchor::TopLeft)).SetHints({.maxWidth = MostBubbleWidth});
    Image& ground = SetGround(bubble, Role::Guide, Radius::Medium);
    ground.blocksTouches = false;
    ground.box.shadow = Space::Large;
    AddLabel(bubble, text, {.size = 18, .minSize = 14, .bold = true}, Role::OnGuide);
    // The icon comes after the label, so that the text stays child 0 of the bubble.
    if (!icon.empty()) AddIcon(bubble, icon, Role::OnGuide, 44);
    // Hints can die with the object they hang from, so dead references are dropped here before the
    // list grows.
    std::erase_if(hints_, [](const Ref<Hint>& hint) { return !hint; });
    hints_.emplace_back(root.Add<Hint>(std::move(where)));
    return root;
}

void HintBoard::OnLateFrame() {
    // The function is called without a test, so it must be set before the board's first late
    // frame. Starting as taken makes all hints fade out.
    bool taken = keepQuiet();
    for (auto each = hints_.rbegin(); each != hints_.rend(); ++each) {
        Hint* hint = each->Get();
        if (!hint || !hint->IsActive()) continue;
        // Once a hint has won, the locators of older ones are not run. A losing hint keeps its
        // last place while it fades.
        const std::optional<Rect> pixels = taken ? std::nullopt : hint->where_();
        if (pixels) hint->PointAt(*pixels);
        hint->alpha_ = Advance(hint->alpha_, pixels.has_value(), FadeSeconds);
        taken |= pixels.has_value();
    }
}

}  // namespace Zentara::Scenes
