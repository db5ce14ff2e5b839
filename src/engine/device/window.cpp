/*
 * Opens the SDL window with its context, then passes events and the size on to the rest of the
 * engine. Open has to come first; after that, Poll drains the waiting events and Present ends a
 * frame. The window, the off-screen mode and the paused state are file-level variables that these
 * functions share. Off screen, the size comes from Resize and not from the window, and drawing
 * goes into memory.
 */
#include "engine/device/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/device/window_events.h"
#include "engine/render/gl.h"
#include "engine/render/render_target.h"

namespace Engine::Window {
namespace {

constexpr int SmallestSide = 320;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool offscreen = false;
bool paused = false;

void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(std::string("Cannot ") + what + ": " + SDL_GetError());
}

void SetHints() {
    // The override priority makes this win over a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // HandleEvent takes both touches and mouse events, so SDL must not also turn one into the
    // other, or a press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

void CreateWindowAndContext(const Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Require(window, "open a window");
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    context = SDL_GL_CreateContext(window);
    Require(context, "start OpenGL ES 3");
    MarkGlAlive();
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
}

void ReadSize() {
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GL_GetDrawableSize(window, &Screen().width, &Screen().height);
    // A drawable 1080 pixels wide in a window of 540 points gives a density of 2.
    Screen().density = static_cast<float>(Screen().width) / static_cast<float>(points);
}

}  // namespace

void Open(const Options& options) {
    if (!window) {
        offscreen = options.offscreen;
        SetHints();
        Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "reach the display");
        // With no display SDL falls back to a driver that shows nothing.
        if (!offscreen && SDL_GetCurrentVideoDriver() == std::string("offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
            throw std::runtime_error("Cannot open a window: there is no display");
        }
        CreateWindowAndContext(options);
        // SDL may start with text input switched on; it is to stay off until a field asks for it.
        SDL_StopTextInput();
    }
    Resize(options.width, options.height);
}

void Resize(int width, int height) {
    if (offscreen) {
        // This also puts the density back to 1 and the unsafe edges to 0.
        Screen() = {width, height};
        DrawScreenIntoMemory(width, height);
    } else {
        SDL_SetWindowSize(window, width, height);
        ReadSize();
    }
}

Requests Poll(MouseGestures& gestures) {
    // Events tell only of changes, so the paused state carries over from the last poll, while quit
    // starts as false each time.
    Requests requests{.paused = paused};
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, gestures, requests);
    paused = requests.paused;
    if (!offscreen) ReadSize();
    return requests;
}

void Present() {
    offscreen ? glFinish() : SDL_GL_SwapWindow(window);
}

void StartTextInput(Vec2 fieldPosition, Vec2 fieldSize) {
    if (!window) return;
    // SDL expects points here: at a density of 2, pixel 300 becomes point 150.
    const glm::ivec4 points{Vec4(fieldPosition, fieldSize) / Screen().density};
    SDL_Rect field{points.x, points.y, points.z, points.w};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

void StopTextInput() {
    if (window) SDL_StopTextInput();
}

}  // namespace Engine::Window
