#pragma once

#include "engine/ui/control.h"

namespace Engine {

// A value chosen by tapping or dragging along a horizontal track.
class Slider : public Control {
public:
    Signal<float> onValueChanged;
    // The finger has let go.
    Signal<> onReleased;

    // The fill and the handle are children of the track, which spans the range.
    void SetParts(RectTransform& track, RectTransform& fill, RectTransform& handle);
    void SetRange(float min, float max, bool wholeNumbers = false);
    float Min() const { return min_; }
    float Max() const { return max_; }

    float Value() const { return value_; }
    // Keeps it within the range, and raises the signal when that changes it.
    void SetValue(float value);
    void SetValueSilently(float value);

    bool WantsDrag(Vec2 direction) override;
    void OnDrag(const Pointer& pointer) override { MoveTo(pointer.position); }
    void OnDragEnd(const Pointer&) override { onReleased(); }

protected:
    void OnTap(Vec2 screenPoint) override;

private:
    void MoveTo(Vec2 screenPoint);

    Ref<RectTransform> track_, fill_, handle_;
    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace Engine
