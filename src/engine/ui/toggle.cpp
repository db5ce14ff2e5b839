/*
 * Switches a toggle and, through its group, the others, and eases onBlend between the two states.
 * Click obeys allowSwitchOff, while SetOn and SwitchAllOff do not. Set stores the value and
 * switches the others off before it raises its own signals, so their listeners find the group
 * already settled.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/motion.h"

namespace Engine {

void Toggle::Click() {
    if (!on_ || !group_ || group_->allowSwitchOff) SetOn(!on_);
}

void Toggle::JoinGroup(ToggleGroup& group) {
    const auto leaves = [this](const Ref<Toggle>& member) { return !member || member.Get() == this; };
    if (group_) std::erase_if(group_->toggles_, leaves);
    // Leaving the new group as well keeps a second join from listing this toggle twice, or from
    // switching it off just below.
    std::erase_if(group.toggles_, leaves);
    if (on_) group.SwitchAllOff();
    group.toggles_.push_back(this);
    group_ = &group;
}

void Toggle::Set(bool on, bool notify) {
    if (on == on_) return;
    on_ = on;
    // Before its first frame, or while inactive, the looks jump to the new state instead of
    // gliding.
    if (!running_ || !Owner().IsActiveInHierarchy()) Blend(on);
    if (on && group_)
        for (const Ref<Toggle>& other : group_->Toggles())
            if (other && other.Get() != this) other->Set(false, notify);
    if (notify) onValueChanged(on);
    if (notify) (on ? onSwitchedOn : onSwitchedOff)();
}

void Toggle::OnActivate() {
    running_ = false;
    Blend(on_);
}

void Toggle::OnFrame() {
    constexpr float SwitchSeconds = 0.15f;
    Control::OnFrame();
    running_ = true;
    if (blend_ != on_) Blend(Advance(blend_, on_, SwitchSeconds));
}

void Toggle::Blend(float blend) {
    blend_ = blend;
    onBlend(SmoothStep(blend));
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    auto alive = toggles_;
    std::erase_if(alive, [](const Ref<Toggle>& toggle) { return !toggle; });
    return alive;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles_)
        if (toggle && toggle->IsOn()) return toggle.Get();
    return nullptr;
}

void ToggleGroup::SwitchAllOff() {
    if (Toggle* active = ActiveToggle()) active->SetOn(false);
}

}  // namespace Engine
