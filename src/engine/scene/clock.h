#pragma once

#include <cstdint>

namespace Engine {

// The frame clock. All times are seconds; the scaled ones run at `timeScale`.
struct Clock {
    float timeScale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    std::int64_t frame = 0;

    void Advance(float seconds);
};

Clock& Time();

}  // namespace Engine
