/*
 * Collects input events in queues and hands them over at the start of each frame. The feeding
 * methods only append, and BeginFrame ages the known fingers, applies the queued touches through
 * Apply, and swaps in the wheel and keys. Readers thus see one steady state for a whole frame.
 * Touches that cannot share a frame stay queued in their order.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <utility>

#include "engine/device/screen.h"

namespace Engine {
namespace {

constexpr float LongestTapSeconds = 0.6f;
constexpr float TapSlop = 0.025f;  // Of the shorter screen side.

}  // namespace

bool Finger::IsTap() const {
    // The slop scales with the screen: at a shorter side of 1000 pixels a tap may stray 25.
    return wentUp && !synthetic && age <= LongestTapSeconds && farthest <= TapSlop * Screen().ShorterSide();
}

std::vector<Finger> InputState::FreeFingers() const {
    // Copies, so changing a returned finger does not change the state.
    std::vector<Finger> free = fingers;
    std::erase_if(free, [](const Finger& finger) { return finger.claimed; });
    return free;
}

void InputState::FingerDown(std::int64_t id, Vec2 position, bool synthetic) {
    queuedTouches_.push_back({Phase::Down, id, position, synthetic});
}

void InputState::FingerMove(std::int64_t id, Vec2 position) {
    queuedTouches_.push_back({Phase::Move, id, position, false});
}

void InputState::FingerUp(std::int64_t id) {
    queuedTouches_.push_back({Phase::Up, id, {}, false});
}

void InputState::TurnWheel(Vec2 position, float steps) {
    // Turns within one frame add up, and the latest position wins.
    queuedWheel_ = WheelTurn{position, steps + (queuedWheel_ ? queuedWheel_->steps : 0)};
}

void InputState::PressKey(Key key) {
    queuedKeys_.push_back({key, {}});
}

void InputState::TypeText(std::string text) {
    queuedKeys_.push_back({std::nullopt, std::move(text)});
}

void InputState::BeginFrame(float seconds) {
    // A lifted finger stays for the one frame that shows `wentUp`, and must go before its id can
    // land again.
    std::erase_if(fingers, [](const Finger& finger) { return finger.wentUp; });
    for (Finger& finger : fingers) {
        // Set once per frame, before the moves, so Delta covers all moves applied in the frame.
        finger.previous = finger.position;
        finger.wentDown = false;
        finger.age += seconds;
    }
    // Stops at the first event that must wait. Later events wait behind it, even those of other
    // fingers, so the order holds.
    auto next = queuedTouches_.begin();
    while (next != queuedTouches_.end() && Apply(*next)) ++next;
    queuedTouches_.erase(queuedTouches_.begin(), next);
    wheel = std::exchange(queuedWheel_, std::nullopt);
    keys = std::exchange(queuedKeys_, {});
}

// False when the event must wait a frame: a finger does not land and lift, or lift and land, in the same one.
bool InputState::Apply(const TouchEvent& event) {
    const auto finger = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == event.id; });
    if (finger == fingers.end()) {
        // A move or lift for an unknown finger is dropped; true marks it as handled.
        if (event.phase != Phase::Down) return true;
        const Vec2 at = event.position;
        fingers.push_back({.id = event.id,
                           .position = at,
                           .previous = at,
                           .start = at,
                           .wentDown = true,
                           .synthetic = event.synthetic});
        return true;
    }
    if (finger->wentUp) return false;
    if (event.phase == Phase::Up) {
        // A finger that landed in this frame stays down and its lift remains queued. With a
        // landing and a lift queued together, the first frame shows `wentDown`, the second
        // `wentUp`, and the third has no finger.
        finger->wentUp = !finger->wentDown;
        return finger->wentUp;
    }
    // A second landing of a finger that is still down also ends here and acts as a move.
    finger->position = event.position;
    finger->farthest = std::max(finger->farthest, glm::distance(finger->start, finger->position));
    return true;
}

InputState& Input() {
    static InputState input;
    return input;
}

}  // namespace Engine
