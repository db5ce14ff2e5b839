#pragma once

#include "engine/render/texture.h"

namespace Engine {

// A texture that can be drawn into.
class RenderTarget {
public:
    RenderTarget(int width, int height, TextureOptions options = {});
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Drawing goes here, over the whole texture, until something else is bound.
    void Bind() const;
    const std::shared_ptr<Texture>& Picture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    unsigned framebuffer_ = 0;
};

// The screen has no depth buffer.
void BindScreen();
void ClearTarget(Color color);
Bitmap ReadScreen();
// From now on the screen is a target of that size in memory.
void DrawScreenIntoMemory(int width, int height);

// How a fragment joins the target. All but Opaque take colours premultiplied by their alpha.
enum class Blend {
    Opaque,
    Over,
    Add,
    Screen,  // Adds, but rolls off towards white.
};
void SetBlend(Blend blend);

}  // namespace Engine
