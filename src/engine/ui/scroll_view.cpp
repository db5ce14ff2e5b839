/*
 * Scrolls a content along one axis by moving its anchored position. One thing drives the offset at
 * a time: a finger, a glide to goal_, or a fling that Coast slows and pulls back from the ends.
 * All go through MoveTo, which records the offset in moved_; OnFrame takes a different one for a
 * change from outside and stops there. OnLateFrame then fits a resting offset to changed lengths
 * and reports page turns. Asking for the offset makes a missing content, which later uses of
 * content_ rely on.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/painter.h"
#include "engine/ui/motion.h"

namespace Engine {
namespace {

constexpr float Friction = 2.4f, FrictionPastEnd = 45;  // per second
constexpr float RestSpeed = 12, CatchSpeed = 150, PageTurnSpeed = 250, MostSpeed = 9000;
constexpr float StretchLength = 40;  // past an end by this much, the content follows the finger at a quarter
constexpr float Arrived = 0.3f;
constexpr float FadeLength = 22;
constexpr float BarWidth = 4, BarMargin = 3, LeastBarLength = 32, BarFadeSeconds = 0.9f, RestingBarOpacity = 0.35f;

}  // namespace

Object& ScrollView::Content() {
    return ContentRect().Owner();
}

RectTransform& ScrollView::ContentRect() {
    if (!content_) {
        Placement placement{.pivot = Anchor::TopLeft};
        (axis_ == 0 ? placement.fitWidth : placement.fitHeight) = Fit::ContentAtLeastAnchors;
        content_ = &RectOf(Owner().AddChild("Content")).Place(placement);
    }
    return *content_;
}

float ScrollView::PreferredWidth() {
    return content_ ? content_->PreferredWidth() : 0;
}

// A horizontal view lays its content out at full length: given 200 for a content that prefers 600,
// it asks for the height at 600.
float ScrollView::PreferredHeight(float width) {
    return content_ ? content_->PreferredHeight(axis_ == 0 ? std::max(width, content_->PreferredWidth()) : width) : 0;
}

float ScrollView::Offset() {
    return -ContentRect().AnchoredPosition()[axis_];
}

float ScrollView::MaxOffset() {
    ContentRect().RebuildLayout();
    return std::max(0.0f, content_->Size()[axis_] - WindowLength());
}

float ScrollView::Clamped(float offset) {
    return std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::MoveTo(float offset) {
    if (offset != Offset()) barOpacity_ = 1;
    Vec2 position{};
    position[axis_] = -offset;
    content_->SetAnchoredPosition(position);
    moved_ = offset;
}

void ScrollView::SetOffset(float offset) {
    velocity_ = 0;
    goal_.reset();
    elastic_ = false;
    MoveTo(Clamped(offset));
}

void ScrollView::GlideTo(float offset) {
    velocity_ = 0;
    // Without this, OnFrame could take the present offset for an outside change, and its SetOffset
    // would drop the goal.
    moved_ = Offset();
    goal_ = Clamped(offset);
}

void ScrollView::Reveal(RectTransform& rect) {
    const Rect onScreen = rect.ScreenRect();
    const float start = ContentRect().ScreenToLocal(onScreen.min)[axis_];
    const float end = ContentRect().ScreenToLocal(onScreen.max)[axis_];
    const float margin = fadeColor.a > 0 ? FadeLength : 0;
    // The start wins when the rectangle is longer than the window. With a window of 200 at offset
    // 0 and no margin, a rectangle from 250 to 300 gives min(250, max(0, 100)) = 100.
    SetOffset(std::min(start - margin, std::max(Offset(), end + margin - WindowLength())));
}

bool ScrollView::Nudge(float distance) {
    if (MaxOffset() <= Arrived) return false;
    // Steps add to a goal still being glided to, so quick turns of the wheel sum up.
    paged ? GlideToPage(Page() + (distance > 0 ? 1 : -1)) : GlideTo(goal_.value_or(Offset()) + distance);
    return true;
}

int ScrollView::Page() {
    return WindowLength() > 0 ? static_cast<int>(std::round(Clamped(Offset()) / WindowLength())) : 0;
}

bool ScrollView::WantsDrag(Vec2 direction) {
    // No direction means the finger has just landed: a fast content is caught at once, which takes
    // the touch from the control beneath.
    if (direction == Vec2{}) return std::abs(velocity_) > CatchSpeed;
    return std::abs(direction[axis_]) >= std::abs(direction[1 - axis_]) && MaxOffset() > Arrived;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    dragging_ = elastic_ = true;
    velocity_ = 0;
    goal_.reset();
    const float wanted = Offset() - pointer.move[axis_];
    const float past = std::abs(Offset() - Clamped(Offset()));
    const bool stretches = std::abs(wanted - Clamped(wanted)) > past;
    const float from = past > 0 ? Offset() : Clamped(wanted);
    // Pulling further past an end is damped, moving back is not. From offset 4, a pull to -6 is
    // measured from the end, 0, and lands at -3; at 40 past, a further 10 moves it 10 * 0.5 / 2 =
    // 2.5.
    MoveTo(stretches ? Lerp(from, wanted, 0.5f / (1 + past / StretchLength)) : wanted);
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
    dragging_ = false;
    velocity_ = std::clamp(-pointer.velocity[axis_], -MostSpeed, MostSpeed);
    if (!paged) return;
    const float pages = Offset() / WindowLength();
    const bool flicked = std::abs(velocity_) > PageTurnSpeed;
    GlideToPage(static_cast<int>(!flicked ? std::round(pages) : velocity_ > 0 ? std::ceil(pages) : std::floor(pages)));
}

void ScrollView::OnFrame() {
    barOpacity_ = Advance(barOpacity_, 0, BarFadeSeconds);
    if (dragging_) return;
    if (Offset() != moved_) SetOffset(Offset());
    if (goal_) {
        MoveTo(Glide(Offset(), *goal_, Arrived));
        if (Offset() == *goal_) goal_.reset();
    } else if (elastic_) {
        Coast();
    }
}

void ScrollView::Coast() {
    const float rest = Clamped(Offset());
    const float friction = rest == Offset() ? Friction : FrictionPastEnd;
    const float lost = velocity_ * DampFactor(friction, InterfaceSeconds());
    velocity_ = std::abs(velocity_) < RestSpeed ? 0 : velocity_ - lost;
    // The distance is the lost speed over the friction, so a fling at 1200 that meets no end runs
    // just under 1200 / 2.4 = 500 units, however the frames divide it. Past an end the higher
    // friction eats the speed while Glide pulls back.
    MoveTo(Glide(Offset(), rest, Arrived) + lost / friction);
    elastic_ = velocity_ != 0 || Offset() != Clamped(Offset());
}

// The content or the window may have changed its length.
void ScrollView::OnLateFrame() {
    const bool resting = !dragging_ && !goal_ && !elastic_;
    if (resting && Offset() != 0) SetOffset(Offset());
    if (!paged) return;
    GetRect().RebuildLayout();
    // A new window length keeps the page, not the offset: page 3 goes from 900 to 1200 when 300
    // becomes 400. Returning here also keeps the resize from being reported as a page turn.
    if (std::exchange(pageLength_, WindowLength()) != WindowLength()) {
        // Not clamped yet: the pages have still to take their new length.
        goal_.reset();
        return MoveTo(page_ * WindowLength());
    }
    if (Page() != page_) onPageChanged(page_ = Page());
}

void ScrollView::OnDeactivate() {
    dragging_ = elastic_ = false;
    velocity_ = 0;
}

void ScrollView::DrawFades(Painter& painter, float hidden) {
    const Rect window = GetRect().LocalRect().Inset(Insets::Symmetric(BarWidth + 2 * BarMargin, 0));
    const float above = std::min(Offset(), FadeLength), below = std::min(hidden - Offset(), FadeLength);
    const Color clear = fadeColor.WithAlpha(0);
    if (above >= 1) painter.Box({window.min, {window.max.x, above}}, fadeColor, {.bottomColor = clear});
    if (below >= 1) painter.Box({{window.min.x, window.max.y - below}, window.max}, clear, {.bottomColor = fadeColor});
}

void ScrollView::DrawOver(Painter& painter) {
    const float hidden = content_ ? content_->Size()[axis_] - WindowLength() : 0;
    if (hidden <= 1 || paged) return;
    if (axis_ == 1 && fadeColor.a > 0) DrawFades(painter, hidden);
    const float room = WindowLength() - 2 * BarMargin;
    Vec2 size{BarWidth}, corner = GetRect().Size() - BarWidth - BarMargin;
    // With a window of 206 and as much hidden, the room is 200 and the bar 200 * 206 / 412 = 100
    // long.
    size[axis_] = std::max(LeastBarLength, room * WindowLength() / (WindowLength() + hidden));
    corner[axis_] = BarMargin + (room - size[axis_]) * Clamp01(Offset() / hidden);
    const float opacity = std::max(barOpacity_, axis_ == 1 ? RestingBarOpacity : 0);
    painter.Box(Rect::At(corner, size), barColor.WithAlpha(barColor.a * opacity), {.radius = FullyRound});
}

}  // namespace Engine
