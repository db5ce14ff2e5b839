#pragma once

#include <string>

#include "engine/device/mouse_gestures.h"
#include "engine/device/screen.h"

// The process's one window with its OpenGL ES context. It stays open until the process ends.
namespace Engine::Window {

struct Options {
    std::string title = "Zentara";
    int width = 540;
    int height = 960;
    // Draws into memory; needs no display.
    bool offscreen = false;
};

// What the window system asked of the app since the last poll.
struct Requests {
    bool quit = false;
    bool paused = false;
};

// Throws when there is no display or no OpenGL ES 3. Opening it again only resizes it.
void Open(const Options& options);
void Resize(int width, int height);
// Feeds touches, the mouse and keys to Input() and the size to Screen().
Requests Poll(MouseGestures& gestures);
// Shows the frame; off screen it waits until the frame is drawn.
void Present();

// Asks the system for typed text (on a phone: shows the keyboard) for a field at that place, in screen pixels.
void StartTextInput(Vec2 fieldPosition, Vec2 fieldSize);
void StopTextInput();

}  // namespace Engine::Window
