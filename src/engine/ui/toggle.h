#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace Engine {

class ToggleGroup;

// A control that a tap switches on and off.
class Toggle : public Control {
public:
    Signal<bool> onValueChanged;
    Signal<> onSwitchedOn, onSwitchedOff;
    // For its looks: glides between 0 (off) and 1 (on).
    Signal<float> onBlend;

    bool IsOn() const { return on_; }
    // Raises the signals when the value changes; the rest of its group is switched off first.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }
    // What a tap does.
    void Click();
    void JoinGroup(ToggleGroup& group);

protected:
    void OnTap(Vec2) override { Click(); }
    void OnActivate() override;
    void OnFrame() override;

private:
    void Set(bool on, bool notify);
    void Blend(float blend);

    Ref<ToggleGroup> group_;
    bool on_ = false;
    bool running_ = false;  // it has had a frame since it was switched on, so changes are animated
    float blend_ = 0;
};

// Toggles of which at most one is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  // whether a tap may switch the one that is on off

    std::vector<Ref<Toggle>> Toggles() const;
    Toggle* ActiveToggle() const;
    bool AnyOn() const { return ActiveToggle() != nullptr; }
    void SwitchAllOff();

private:
    friend Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
