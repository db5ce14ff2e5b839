#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace Engine {

enum class PixelFormat { Rgba8, R8, Rgba16F };
enum class Wrap { Clamp, Repeat };

struct TextureOptions {
    PixelFormat format = PixelFormat::Rgba8;
    Wrap wrapX = Wrap::Clamp;
    Wrap wrapY = Wrap::Clamp;
    bool smooth = true;
    bool mipmaps = false;
};

// A 2D picture on the graphics device. Texture coordinate v = 0 is the first row given: a bitmap's top.
class Texture {
public:
    // `pixels` are tightly packed rows in the options' format, or null to leave the content open.
    Texture(int width, int height, const void* pixels, TextureOptions options = {});
    explicit Texture(const Bitmap& bitmap, TextureOptions options = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Update(int x, int y, int width, int height, const void* pixels);
    // After drawing into it.
    void RefreshMipmaps();
    void Bind(int unit) const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    unsigned Id() const { return id_; }

private:
    unsigned id_ = 0;
    int width_;
    int height_;
    TextureOptions options_;
};

}  // namespace Engine
