#pragma once

namespace Engine {

// The length of this frame for the interface, which moves even while the scene's time stands still.
float InterfaceSeconds();

// This frame's step of a value that takes `seconds` from 0 to 1.
float Advance(float value, float goal, float seconds);

// This frame's step of a value that slows down as it nears its goal and arrives once within `tolerance`.
float Glide(float value, float goal, float tolerance);

constexpr float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

}  // namespace Engine
