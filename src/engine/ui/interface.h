#pragma once

#include <memory>

namespace Engine {

class Batcher;
class TouchRouter;

// The interface's steps of a frame, for all canvases.
class Interface {
public:
    Interface();
    ~Interface();

    // Before the scene's update, so that cameras and pickers see which touches were claimed.
    void HandleInput();
    // After it.
    void LayOut();
    void Draw();

private:
    std::unique_ptr<TouchRouter> touches_;
    std::unique_ptr<Batcher> batcher_;  // made at the first drawing
};

}  // namespace Engine
