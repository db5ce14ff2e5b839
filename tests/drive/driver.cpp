/*
 * Drives the app frame by frame, each frame 1/60 s of app time however long it really takes.
 * Gestures and waits go through Step, which waits for the network, advances the app and throws if
 * the frame loop has caught an error. The timing methods share a loop of their own, TimeFrames,
 * which draws each frame and looks for errors once at the end.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/device/input.h"
#include "engine/net/http.h"
#include "engine/render/render_target.h"
#include "engine/scene/clock.h"
#include "engine/scene/guard.h"

namespace Zentara::Drive {
namespace {

using namespace Engine;

constexpr std::int64_t FingerId = 1;
constexpr int TapFrames = 3;
constexpr int GestureFrames = 18;
// Drawing is most of a frame's cost; now and then is enough to meet every renderer.
constexpr int FramesPerDraw = 120;

void RequireNoCaughtError() {
    if (Caught().count > 0) throw std::runtime_error("the frame loop caught an error: " + Caught().last);
}

std::chrono::steady_clock::time_point AppTime() {
    const std::chrono::duration<double> seconds(Time().unscaledTime);
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(seconds));
}

}  // namespace

Driver::Driver(Application& app) : app_(app) {
    // AppTime reads the global clock and nothing of this driver, so the setting does not depend on
    // the driver's lifetime.
    RequestClock() = AppTime;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        WaitForHttpCalls(networkPatience);
        app_.Step(FrameSeconds);
        // At 60 frames a second this draws once in two seconds of app time.
        if (Time().frame % FramesPerDraw == 0) app_.Draw();
        RequireNoCaughtError();
    }
}

void Driver::Wait(float seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, and less than half a frame is none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Driver::WaitUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before each step, so a condition that already holds costs no frame.
    for (float waited = 0; waited < seconds; waited += FrameSeconds, Step()) {
        if (done()) return true;
    }
    return false;
}

void Driver::Tap(Vec2 position) {
    Input().FingerDown(FingerId, position);
    Step(TapFrames);
    Input().FingerUp(FingerId);
    Step(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Input().FingerDown(FingerId, from);
    for (int frame = 1; frame <= GestureFrames; ++frame) {
        // The step comes before the move, so that one frame sees the finger at rest on `from`.
        Step();
        Input().FingerMove(FingerId, Lerp(from, to, static_cast<float>(frame) / GestureFrames));
    }
    Input().FingerUp(FingerId);
    Step(2);
}

void Driver::Pinch(float factor) {
    if (factor <= 0) throw std::runtime_error("a pinch factor is greater than 0");
    app_.Gestures().Pinch(factor);
    FinishGesture();
}

void Driver::Twist(float degrees) {
    app_.Gestures().BeginTwist();
    Step();
    for (int frame = 0; frame < GestureFrames; ++frame, Step()) app_.Gestures().Twist(degrees / GestureFrames);
    app_.Gestures().EndTwist();
    FinishGesture();
}

void Driver::FinishGesture() {
    while (app_.Gestures().IsBusy()) Step();
    Step();
}

void Driver::Screenshot(const std::string& file) {
    app_.Draw();
    // Checked before saving, so that a draw with a caught error leaves no picture behind.
    RequireNoCaughtError();
    ReadScreen().SavePng(file);
}

std::string Driver::TimeTap(int count, Vec2 position) {
    Input().FingerDown(FingerId, position);
    return TimeFrames(count, [](int frame) {
        if (frame == TapFrames) Input().FingerUp(FingerId);
    });
}

std::string Driver::TimeDrag(int count, Vec2 from, Vec2 to) {
    Input().FingerDown(FingerId, from);
    const std::string times = TimeFrames(count, [&](int frame) {
        // Ten degrees a frame: the cosine puts the finger on `from` in frame 0, halfway in frame
        // 9, on `to` in frame 18 and back on `from` in frame 36.
        const float angle = Radians(180.0f * static_cast<float>(frame) / GestureFrames);
        Input().FingerMove(FingerId, Lerp(from, to, (1 - std::cos(angle)) / 2));
    });
    Input().FingerUp(FingerId);
    Step(2);
    return times;
}

std::string Driver::TimeFrames(int count, const std::function<void(int)>& hand) {
    if (count < 1) throw std::runtime_error("at least one frame is needed");
    std::vector<double> milliseconds;
    for (int i = 0; i < count; ++i) {
        // Runs before the clock starts, so its cost is not counted.
        if (hand) hand(i);
        const auto start = std::chrono::steady_clock::now();
        app_.Step(FrameSeconds);
        app_.Draw();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    RequireNoCaughtError();
    std::sort(milliseconds.begin(), milliseconds.end());
    // The 99th percentile takes its rank rounded up: 100 frames give index 98, a single frame
    // gives index 0.
    return fmt::format("median_ms={:.2f} p99_ms={:.2f} max_ms={:.2f}", milliseconds[count / 2],
                       milliseconds[(count * 99 + 99) / 100 - 1], milliseconds.back());
}

}  // namespace Zentara::Drive
