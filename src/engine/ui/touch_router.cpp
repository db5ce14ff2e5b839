#include "engine/ui/touch_router.h"

#include "engine/ui/canvas.h"
#include "engine/ui/motion.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

constexpr float DragSlop = 10;         // units
constexpr float VelocityDamping = 25;  // per second
constexpr float UnitsPerWheelStep = 90;

// The first element from `rect` outwards that is a T and that `accepts`.
template <class T, class Accepts>
T* Innermost(RectTransform* rect, Accepts accepts) {
    for (; rect; rect = rect->ParentRect()) {
        for (Element* element : std::vector(rect->Elements())) {
            T* candidate = dynamic_cast<T*>(element);
            if (candidate && accepts(*candidate)) return candidate;
        }
    }
    return nullptr;
}

void RouteWheel(WheelTurn& wheel) {
    RectTransform* hit = HitTest(wheel.position).rect;
    const bool scrolled =
        Innermost<ScrollView>(hit, [&](ScrollView& view) { return view.Nudge(-wheel.steps * UnitsPerWheelStep); });
    // Over a panel the wheel never zooms what lies behind; over a lone button or name label it does.
    const auto isPanel = [](Element& element) {
        return element.TakesTouches() && !element.Owner().FindInParents<Control>();
    };
    wheel.claimed = scrolled || Innermost<Element>(hit, isPanel);
}

}  // namespace

Control* ControlAt(const Hit& hit) {
    return hit.interactable ? Innermost<Control>(hit.rect, [](Control&) { return true; }) : nullptr;
}

void TouchRouter::Route(InputState& input) {
    if (input.wheel) RouteWheel(*input.wheel);
    for (Finger& finger : input.fingers) {
        if (finger.wentDown && !finger.synthetic) Land(finger);
        const auto touch = touches_.find(finger.id);
        if (touch == touches_.end()) continue;
        Follow(finger, touch->second);
        if (!finger.wentUp) continue;
        Lift(finger, touch->second);
        touches_.erase(touch);
    }
}

void TouchRouter::Land(Finger& finger) {
    touches_.erase(finger.id);
    const Hit hit = HitTest(finger.position);
    if (!hit.rect) return;
    finger.claimed = true;
    Touch& touch = touches_[finger.id] = {hit.rect, ControlAt(hit)};
    if (touch.pressed) touch.pressed->SetPressed(true);
    OfferDrag(touch, {});
}

void TouchRouter::OfferDrag(Touch& touch, Vec2 direction) {
    touch.dragged = Innermost<Element>(touch.hit.Get(), [&](Element& element) {
        const bool locked = dynamic_cast<Control*>(&element) && &element != touch.pressed.Get();
        return !locked && element.WantsDrag(direction);
    });
    if (!touch.dragged || !touch.pressed) return;
    touch.pressed->SetPressed(false);
    touch.pressed = nullptr;
}

void TouchRouter::Follow(const Finger& finger, Touch& touch) {
    const Vec2 move = finger.Delta() / Canvas::PixelsPerUnit();
    const float seconds = InterfaceSeconds();
    // The frame of the lift often brings no movement, and must not slow a fling down.
    if (seconds > 0 && !(finger.wentUp && move == Vec2{}))
        touch.velocity = Lerp(touch.velocity, move / seconds, DampFactor(VelocityDamping, seconds));

    const Vec2 travel = (finger.position - finger.start) / Canvas::PixelsPerUnit();
    if (!touch.dragged && !touch.pastSlop && glm::length(travel) > DragSlop) {
        touch.pastSlop = true;
        OfferDrag(touch, travel);
    }
    if (touch.dragged && touch.dragged->IsActive()) touch.dragged->OnDrag({finger.position, move, touch.velocity});
}

void TouchRouter::Lift(const Finger& finger, Touch& touch) {
    if (touch.dragged) touch.dragged->OnDragEnd({finger.position, {}, touch.velocity});
    if (!touch.pressed) return;
    touch.pressed->SetPressed(false);
    // A pressed control shrinks and may drift away; a finger that stayed where it landed still means it.
    const bool stayed = !touch.pastSlop && touch.pressed->IsActive() && touch.pressed->interactable;
    if (stayed || ControlAt(HitTest(finger.position)) == touch.pressed.Get()) touch.pressed->Tap(finger.position);
}

}  // namespace Engine
