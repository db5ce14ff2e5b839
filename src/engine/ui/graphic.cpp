/*
 * Paints images, spinners and progress bars in their rectangle's local units. OnFrame moves the
 * angle or the shown share on, and Draw reads them without changing the element.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/ui/motion.h"

namespace Engine {
namespace {

constexpr float TrackOpacity = 0.2f;
constexpr float CoveringOpacity = 0.85f;

}  // namespace

bool Image::HidesInterfaceAt(float alpha) const {
    // With a colour alpha of 0.9 a ground hides at full opacity, but at an inherited 0.9 the
    // product is 0.81 and it no longer does.
    return hidesInterface && alpha * color.a >= CoveringOpacity;
}

void Image::Draw(Painter& painter) {
    const Rect rect = GetRect().LocalRect();
    if (HidesInterfaceAt(painter.state.alpha)) painter.Erase(rect);
    if (!sprite) {
        if (!spriteOnly) painter.Box(rect, color, box);
        return;
    }
    // A 100 by 50 sprite in a 200 by 200 rectangle has a zoom of (2, 4). Contain takes the smaller
    // and draws 200 by 100; Cover fills the rectangle with a (0.5, 1) share of the sprite, its
    // middle half.
    const Vec2 zoom = rect.Size() / sprite.Size();
    if (scaling == Scaling::Contain)
        painter.Picture(sprite, Rect::Around(rect.Center(), sprite.Size() * std::min(zoom.x, zoom.y)), color,
                        box.radius);
    else if (scaling == Scaling::Cover)
        painter.Picture(sprite, rect, color, box.radius, Rect::Around(Anchor::Center, zoom / std::max(zoom.x, zoom.y)));
    else
        painter.Picture(sprite, rect, color, box.radius);
}

void Spinner::OnFrame() {
    // The remainder keeps the angle small, so a long-running spinner loses no float precision.
    degrees_ = std::fmod(degrees_ + degreesPerSecond * InterfaceSeconds(), 360.0f);
}

void Spinner::Draw(Painter& painter) {
    constexpr float Sweep = 110, InnerShare = 0.8f;
    const Rect rect = GetRect().LocalRect();
    const float radius = std::min(rect.Width(), rect.Height()) / 2;
    painter.Arc(rect.Center(), radius * InnerShare, radius, 0, 360, color.WithAlpha(color.a * TrackOpacity));
    painter.Arc(rect.Center(), radius * InnerShare, radius, degrees_, Sweep, color);
}

void ProgressBar::OnFrame() {
    shown_ = Glide(shown_, value_, 0.001f);
}

void ProgressBar::Draw(Painter& painter) {
    const Rect rect = GetRect().LocalRect();
    painter.Box(rect, color.WithAlpha(color.a * TrackOpacity), {.radius = FullyRound});
    painter.Box(Rect::At(rect.min, rect.Size() * Vec2{shown_, 1}), color, {.radius = FullyRound});
}

}  // namespace Engine
