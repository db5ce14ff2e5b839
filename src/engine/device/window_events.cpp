/*
 * Sorts SDL events by type and passes them on: pointers, wheel, keys and text go to Input(),
 * right-button twists to the mouse gestures, and quitting or pausing into the requests. The left
 * button acts as one more finger, so mouse and touch take the same way through Input(). Positions
 * are turned into screen pixels first, whatever unit SDL gives them in. Event types without a case
 * are ignored.
 */
#include "engine/device/window_events.h"

#include <SDL.h>

#include <utility>

#include "engine/device/input.h"

namespace Engine::Window {
namespace {

constexpr std::int64_t MouseFinger = -1;
// Moving 100 points to the right twists by 40 degrees, clockwise.
constexpr float TwistDegreesPerPoint = 0.4f;

constexpr std::pair<SDL_Keycode, Key> Keys[] = {{SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
                                                {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
                                                {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
                                                {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
                                                {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};

Vec2 Pixels(int x, int y) {
    // SDL gives mouse positions in points of the window; at a density of 2, (100, 50) becomes
    // (200, 100).
    return Vec2(x, y) * Screen().density;
}

void HandleButton(const SDL_MouseButtonEvent& event, MouseGestures& gestures) {
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        pressed ? Input().FingerDown(MouseFinger, Pixels(event.x, event.y)) : Input().FingerUp(MouseFinger);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        pressed ? gestures.BeginTwist() : gestures.EndTwist();
    }
}

void HandleMotion(const SDL_MouseMotionEvent& event, MouseGestures& gestures) {
    // Without the left button there is no mouse finger down that could move.
    if (event.state & SDL_BUTTON_LMASK) Input().FingerMove(MouseFinger, Pixels(event.x, event.y));
    gestures.Twist(static_cast<float>(event.xrel) * TwistDegreesPerPoint);
}

void HandleTouch(const SDL_TouchFingerEvent& event) {
    // SDL gives touches as fractions of the window: (0.5, 0.25) on 540 by 960 pixels is (270,
    // 240).
    const Vec2 position = Vec2(event.x, event.y) * Screen().Size();
    if (event.type == SDL_FINGERDOWN) return Input().FingerDown(event.fingerId, position);
    // This runs for a lifted finger too, so that it ends at its last position.
    Input().FingerMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) Input().FingerUp(event.fingerId);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        char* pasted = SDL_GetClipboardText();
        Input().TypeText(pasted);
        // SDL allocates the clipboard text and leaves it to the caller to free.
        SDL_free(pasted);
    }
    for (const auto& [code, key] : Keys) {
        // A held key repeats, except for Back, which counts once however long it is held.
        if (code == event.keysym.sym && !(key == Key::Back && event.repeat)) Input().PressKey(key);
    }
}

void HandleWindow(const SDL_WindowEvent& event, Requests& requests) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) requests.paused = true;
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) requests.paused = false;
}

}  // namespace

void HandleEvent(const SDL_Event& event, MouseGestures& gestures, Requests& requests) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleButton(event.button, gestures);
        case SDL_MOUSEMOTION:
            return HandleMotion(event.motion, gestures);
        case SDL_MOUSEWHEEL:
            return Input().TurnWheel(Pixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleTouch(event.tfinger);
        case SDL_KEYDOWN:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Input().TypeText(event.text.text);
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window, requests);
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            // On phones these two events play the part that minimizing and restoring play for a
            // desktop window.
            requests.paused = event.type == SDL_APP_DIDENTERBACKGROUND;
            return;
        case SDL_QUIT:
            requests.quit = true;
    }
}

}  // namespace Engine::Window
