/*
 * Turns presses and taps into a level that shrinks and tints the control: SetPressed sets the
 * goal, OnFrame moves towards it, Adjust and DrawOver read it.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/ui/motion.h"

namespace Engine {
namespace {

constexpr float PressSeconds = 0.06f, ReleaseSeconds = 0.2f;
constexpr float PunchDepth = 0.05f, MostPunchUnits = 6;
constexpr float DisabledOpacity = 0.38f;

}  // namespace

void Control::SetPressed(bool pressed) {
    pressed_ = pressed;
}

void Control::Tap(Vec2 screenPoint) {
    press_ = 1;
    onTapped();
    // A listener of onTapped may have destroyed the control, so the virtual call needs this check.
    if (IsAlive()) OnTap(screenPoint);
}

void Control::OnFrame() {
    press_ = Advance(press_, pressed_, pressed_ ? PressSeconds : ReleaseSeconds);
}

void Control::OnDeactivate() {
    pressed_ = false;
    press_ = 0;
}

void Control::Adjust(Appearance& appearance) const {
    // At full press a control 300 units wide shrinks by 6 / 300 = 2%, one 100 wide by the capped
    // 5%.
    if (punchScale && press_ > 0)
        appearance.scale *= 1 - std::min(PunchDepth, MostPunchUnits / GetRect().Size().x) * press_;
    if (!interactable) appearance.alpha *= DisabledOpacity;
    appearance.interactable &= interactable;
}

void Control::DrawOver(Painter& painter) {
    painter.Box(GetRect().LocalRect(), pressTint.WithAlpha(pressTint.a * press_), {.radius = pressRadius});
}

}  // namespace Engine
