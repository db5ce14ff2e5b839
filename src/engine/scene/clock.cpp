/*
 * Advances the one shared frame clock; `timeScale` affects `delta` and `time` but not their
 * unscaled counterparts.
 */
#include "engine/scene/clock.h"

namespace Engine {

void Clock::Advance(float seconds) {
    unscaledDelta = seconds;
    delta = seconds * timeScale;
    time += delta;
    unscaledTime += seconds;
    ++frame;
}

Clock& Time() {
    static Clock clock;
    return clock;
}

}  // namespace Engine
