#pragma once

#include "engine/space/draw/space_view.h"

namespace Engine {

// Queues are drawn one after the other.
enum class RenderQueue { WarmUp, Backdrop, Orbits, Objects, Markers };

// Base of all that is drawn in space. Within a queue the farthest object comes first, and among objects at one place
// the lowest layer. Glow should leave its shader through RollOff (space/light.glsl) and use Blend::Screen.
class SpaceRenderer : public Listed<SpaceRenderer> {
public:
    RenderQueue queue;
    int layer;

    // Sets its own shader, blend mode and textures. The first use of the graphics device belongs here.
    virtual void Draw(const SpaceView& view) = 0;
    // Asks for its maps to be made over the coming frames, ahead of its first Draw.
    virtual void Prepare() {}
    // A renderer that only gathers in Draw says so; it is flushed before a renderer that does not, and at the end.
    virtual bool Gathers() const { return false; }
    virtual void Flush() {}

protected:
    explicit SpaceRenderer(RenderQueue renderQueue = RenderQueue::Objects, int renderLayer = 0)
        : queue(renderQueue), layer(renderLayer) {}
};

// Draws its inactive children once, unseen, so that their shaders are compiled before anyone waits for them. It takes
// one a frame, from the second frame on, so that a loading screen is up and moving meanwhile.
class RendererWarmUp : public SpaceRenderer {
public:
    RendererWarmUp() : SpaceRenderer(RenderQueue::WarmUp) {}

    void Draw(const SpaceView& view) override;
    bool Finished() const { return next_ == Owner().ChildCount(); }

private:
    int next_ = -1;
};

// Draws every active renderer, as the main camera sees it, onto the screen.
void DrawSpace();

}  // namespace Engine
