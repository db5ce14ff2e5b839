/*
 * Maps a finger's place on the track to a value, and the value back to the anchors of the fill and
 * the handle. Both setters end in SetValueSilently, which rounds, clamps and places the parts;
 * before SetParts it just keeps the value. SetRange sets the value again, so it may raise
 * onValueChanged.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::SetParts(RectTransform& track, RectTransform& fill, RectTransform& handle) {
    track_ = &track;
    fill_ = &fill;
    handle_ = &handle;
    SetValueSilently(value_);
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
    min_ = min;
    max_ = std::max(min, max);
    wholeNumbers_ = wholeNumbers;
    SetValue(value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueSilently(float value) {
    if (std::isnan(value)) return;
    value_ = std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_);
    if (!track_) return;
    const float share = InverseLerp(min_, max_, value_);
    fill_->SetAnchors({0, 0}, {share, 1});
    handle_->SetAnchors({share, 0.5f}, {share, 0.5f});
}

bool Slider::WantsDrag(Vec2 direction) {
    return std::abs(direction.x) > std::abs(direction.y);
}

void Slider::OnTap(Vec2 screenPoint) {
    MoveTo(screenPoint);
    onReleased();
}

void Slider::MoveTo(Vec2 screenPoint) {
    // On a track 200 long with a range of 10 to 20, a touch at 50 gives 12.5, or 13 in whole
    // numbers.
    SetValue(Lerp(min_, max_, InverseLerp(0, track_->Size().x, track_->ScreenToLocal(screenPoint).x)));
}

}  // namespace Engine
