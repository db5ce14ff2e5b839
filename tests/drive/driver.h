#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/app/application.h"

namespace Zentara::Drive {

using Engine::Vec2;

// Works the app as a hand would, on a fixed time step. Every operation throws once the frame loop has caught an error.
class Driver {
public:
    static constexpr float FrameSeconds = 1 / 60.0f;

    // Requests' deadlines then pass on the app's clock, as everything else that the user would wait for.
    explicit Driver(Engine::Application& app);

    // The clock would outrun any network, so a frame waits this long for the requests that are under way.
    std::chrono::milliseconds networkPatience{1000};

    // How much of the app's time a command waits for what it needs on screen, in seconds.
    float screenPatience = 10;

    void Step(int frames = 1);
    void Wait(float seconds);
    // Steps until `done`, for up to `seconds` of app time; false when it never held.
    bool WaitUntil(const std::function<bool()>& done, float seconds);
    bool WaitUntil(const std::function<bool()>& done) { return WaitUntil(done, screenPatience); }

    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to);
    void Pinch(float factor);
    void Twist(float degrees);
    void Screenshot(const std::string& file);
    // Draws that many frames to completion and gives "median_ms=… p99_ms=… max_ms=…".
    // `hand` is given the number of each frame before it runs.
    std::string TimeFrames(int count, const std::function<void(int)>& hand = {});
    // The same, while a finger taps in the first frames, or drags to and fro in all of them.
    std::string TimeTap(int count, Vec2 position);
    std::string TimeDrag(int count, Vec2 from, Vec2 to);

private:
    void FinishGesture();

    Engine::Application& app_;
};

}  // namespace Zentara::Drive
