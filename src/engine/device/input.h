#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

// One touch, from the frame in which it lands to the frame in which it lifts. Positions are screen pixels.
struct Finger {
    std::int64_t id = 0;
    Vec2 position{0};
    Vec2 previous{0};  // In the frame before.
    Vec2 start{0};
    float age = 0;       // Seconds.
    float farthest = 0;  // The greatest distance from `start` so far.
    bool wentDown = false;
    bool wentUp = false;
    // One of the two fingers that stand in for the mouse wheel or a right-drag: it presses and picks nothing.
    bool synthetic = false;
    // The interface took it when it landed, so cameras and pickers leave it alone.
    bool claimed = false;

    Vec2 Delta() const { return position - previous; }
    // It lifts in this frame after a short touch that hardly moved.
    bool IsTap() const;
};

// A turn of the mouse wheel. Unless the interface claims it, it becomes a pinch from the next frame on.
struct WheelTurn {
    Vec2 position{0};
    float steps = 0;  // Positive away from the user.
    bool claimed = false;
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

// One key press, or else one piece of typed or pasted text.
struct KeyInput {
    std::optional<Key> key;
    std::string text;
};

// What the user does in the current frame. The window or a script feeds it; it takes effect in the next frame.
class InputState {
public:
    std::vector<Finger> fingers;
    std::optional<WheelTurn> wheel;
    std::vector<KeyInput> keys;

    // The fingers that the interface has not claimed.
    std::vector<Finger> FreeFingers() const;

    void FingerDown(std::int64_t id, Vec2 position, bool synthetic = false);
    void FingerMove(std::int64_t id, Vec2 position);
    void FingerUp(std::int64_t id);
    void TurnWheel(Vec2 position, float steps);
    void PressKey(Key key);
    void TypeText(std::string text);

    void BeginFrame(float seconds);

private:
    enum class Phase { Down, Move, Up };
    struct TouchEvent {
        Phase phase;
        std::int64_t id;
        Vec2 position;
        bool synthetic;
    };
    bool Apply(const TouchEvent& event);

    std::vector<TouchEvent> queuedTouches_;
    std::optional<WheelTurn> queuedWheel_;
    std::vector<KeyInput> queuedKeys_;
};

InputState& Input();

}  // namespace Engine
