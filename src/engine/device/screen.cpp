/*
 * Holds the one screen state, created on the first call.
 */
#include "engine/device/screen.h"

namespace Engine {

ScreenState& Screen() {
    static ScreenState screen;
    return screen;
}

}  // namespace Engine
