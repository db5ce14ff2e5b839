#pragma once

#include "engine/device/window.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

namespace Engine {

// The window, the world and the order in which a frame visits the engine's parts.
class Application {
public:
    Application(const Window::Options& window, std::vector<SceneDefinition> scenes);

    // Runs frames in real time until the user or the app quits.
    void Run();

    // One frame of `seconds` without drawing. A frame need not be drawn, so nothing but pixels may depend on Draw.
    void Step(float seconds);
    void Draw();

    World& Scenes() { return world_; }
    MouseGestures& Gestures() { return gestures_; }

private:
    void PollWindow();
    void HandleInput(float seconds);

    World world_;
    Interface interface_;
    MouseGestures gestures_;
    bool paused_ = false;
};

}  // namespace Engine
