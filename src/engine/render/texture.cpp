/*
 * Wraps one OpenGL 2D texture from creation to deletion. The constructor uploads the first level,
 * sets filters and wrapping, and fills the smaller levels either from the given pixels or through
 * the device. The methods that change the content bind the texture to unit 0 first and leave it
 * bound there, so a caller must bind its own textures again afterwards.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/gl.h"

namespace Engine {
namespace {

struct GlFormat {
    GLint stored;
    GLenum channels;
    GLenum type;
};

GlFormat ToGl(PixelFormat format) {
    // The rows follow the order of PixelFormat, whose value is the index; a new format needs its
    // row in the same place. Rgba16F takes its pixels as 32-bit floats.
    constexpr GlFormat Formats[] = {
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE}, {GL_R8, GL_RED, GL_UNSIGNED_BYTE}, {GL_RGBA16F, GL_RGBA, GL_FLOAT}};
    return Formats[static_cast<int>(format)];
}

GLint ToGl(Wrap wrap) {
    return wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

int ChannelsOf(PixelFormat format) {
    return format == PixelFormat::R8 ? 1 : 4;
}

// Each texel the mean of four; an odd last row or column is counted twice.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& level, int width, int height, int channels) {
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    const auto at = [&](int x, int y, int channel) {
        // The limits matter when a side is 1, where 2 * x + 1 would lie outside: a level 1 wide
        // reads column 0 twice.
        return level[(static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * channels +
                     channel];
    };
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * channels);
    auto texel = half.begin();
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            for (int channel = 0; channel < channels; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                *texel++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// Mipmaps of pixels that are at hand are made here rather than by the device. A software rasteriser makes them by
// drawing, and from then on treats the texture as drawn into: every draw that samples it waits until all that was
// handed over before it is filled.
void UploadSmallerLevels(const std::uint8_t* pixels, int width, int height, PixelFormat format) {
    // Works on whole bytes, one per channel, so float formats must not come here. It needs the
    // texture bound and the unpack alignment at 1.
    const GlFormat gl = ToGl(format);
    const int channels = ChannelsOf(format);
    std::vector<std::uint8_t> level(pixels, pixels + static_cast<std::size_t>(width) * height * channels);
    // The chain must go down to 1 by 1, or the texture is incomplete for mipmap filters. From 8 by
    // 2 come 4 by 1, 2 by 1 and 1 by 1; a side that has reached 1 stays there.
    for (int index = 1; width > 1 || height > 1; ++index) {
        level = Halved(level, width, height, channels);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, index, gl.stored, width, height, 0, gl.channels, gl.type, level.data());
    }
}

}  // namespace

Texture::Texture(int width, int height, const void* pixels, TextureOptions options)
    : width_(width), height_(height), options_(options) {
    glGenTextures(1, &id_);
    Bind(0);
    const GlFormat format = ToGl(options.format);
    // Rows are tightly packed, while the default alignment is 4: an R8 row of 5 bytes would be
    // read as 8. The setting is global and stays, and Update relies on it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format.stored, width, height, 0, format.channels, format.type, pixels);
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // With mipmaps, shrinking blends between levels even when `smooth` is off; that option then
    // governs only enlarging.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGl(options.wrapX));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGl(options.wrapY));
    if (!options.mipmaps) return;
    if (pixels && options.format != PixelFormat::Rgba16F) {
        UploadSmallerLevels(static_cast<const std::uint8_t*>(pixels), width, height, options.format);
    } else {
        // Without pixels this still allocates the smaller levels. Whoever draws into the texture
        // calls RefreshMipmaps afterwards.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

Texture::Texture(const Bitmap& bitmap, TextureOptions options)
    : Texture(bitmap.width, bitmap.height, bitmap.bytes.data(), options) {}

Texture::~Texture() {
    // GL calls need a live context, and a texture may be held for longer than that.
    if (IsGlAlive()) glDeleteTextures(1, &id_);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    Bind(0);
    const GlFormat format = ToGl(options_.format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format.channels, format.type, pixels);
    // Only a part of the picture is at hand here, so the device rebuilds the chain from the first
    // level. This happens on each call, so one large update costs less than many small ones.
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::RefreshMipmaps() {
    Bind(0);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    // The unit stays active, and later calls on the bound texture go to it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace Engine
