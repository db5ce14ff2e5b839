#pragma once

#include "engine/device/window.h"

union SDL_Event;

namespace Engine::Window {

// Turns one event of the window system into input or into a request to the app.
void HandleEvent(const SDL_Event& event, MouseGestures& gestures, Requests& requests);

}  // namespace Engine::Window
