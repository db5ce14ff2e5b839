/*
 * Runs the main loop: each pass steps the engine, draws unless paused, and sleeps. Within Step the
 * order matters: window events arrive first, input is handled before the world updates, and layout
 * follows the update so that Draw shows this frame's state. Steps go on during a pause, which is
 * how its end is noticed.
 */
#include "engine/app/application.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/sound.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/space/draw/space_renderer.h"
#include "engine/store/saves.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// A longer stall counts as this long, so that nothing jumps.
constexpr float LongestFrameSeconds = 0.1f;
// Holds the rate down where the display does not.
constexpr auto ShortestFrame = 8ms;
constexpr auto PausedFrame = 100ms;
constexpr int LargeBlockBytes = 900 << 10;
// Two steps give 1.25 * 1.25 = 1.5625, and one step back gives 0.8, so equal turns cancel out.
constexpr float PinchPerWheelStep = 1.25f;

}  // namespace

Application::Application(const Window::Options& window, std::vector<SceneDefinition> scenes)
    : world_(std::move(scenes)) {
    // Freed pictures go back to the system. Left to itself the allocator keeps ever larger blocks.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    Window::Open(window);
    // Input and the quit flag live outside this object; a quit request left standing would end Run
    // before its first frame.
    Input() = {};
    Device().quitRequested = false;
}

void Application::Run() {
    auto previous = std::chrono::steady_clock::now();
    while (!Device().quitRequested) {
        const auto now = std::chrono::steady_clock::now();
        Step(std::min(std::chrono::duration<float>(now - std::exchange(previous, now)).count(), LongestFrameSeconds));
        if (!paused_) Draw();
        // Counted from the start of the pass, so work is included: after 5 ms of it an unpaused
        // pass sleeps 3 ms, after 10 ms not at all.
        std::this_thread::sleep_until(now + (paused_ ? PausedFrame : ShortestFrame));
    }
    world_.SetPaused(true);
}

void Application::Step(float seconds) {
    PollWindow();
    world_.BeginFrame(seconds);
    HandleInput(seconds);
    world_.Update();
    interface_.LayOut();
    Saves().CatchUp();
    Sounds().Update();
    Sprite::ReleaseIdle();
}

void Application::Draw() {
    BindScreen();
    ClearTarget(Colors::Black);
    DrawSpace();
    interface_.Draw();
    Window::Present();
}

void Application::PollWindow() {
    const Window::Requests requests = Window::Poll(gestures_);
    if (requests.quit) Quit();
    // The world hears of a pause only when the state changes, not on every poll.
    if (std::exchange(paused_, requests.paused) != requests.paused) world_.SetPaused(paused_);
}

void Application::HandleInput(float seconds) {
    gestures_.Advance(seconds);
    Input().BeginFrame(seconds);
    interface_.HandleInput();
    // This comes after the interface's turn, so a wheel movement claimed there does not zoom as
    // well.
    const auto& wheel = Input().wheel;
    if (wheel && !wheel->claimed) gestures_.Pinch(std::pow(PinchPerWheelStep, wheel->steps));
}

}  // namespace Engine
