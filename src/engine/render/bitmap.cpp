/*
 * Loads, edits and saves pictures, using SDL surfaces only at the edges. In between, the pixels
 * lie in one array without gaps between rows, and Offset is the single rule for finding a pixel in
 * it.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>
#include <memory>

#include "engine/base/math.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const char* verb, const std::filesystem::path& path) {
    throw std::runtime_error(fmt::format("Cannot {} {}: {}", verb, path.string(), SDL_GetError()));
}

std::size_t Offset(const Bitmap& bitmap, int x, int y) {
    // Widening comes before the multiplication so that a large picture does not overflow an int.
    // In a picture 10 wide, pixel (3, 2) starts at byte (20 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

}  // namespace

Bitmap::Bitmap(int bitmapWidth, int bitmapHeight) : width(bitmapWidth), height(bitmapHeight) {
    // The offset of the row after the last is the size of the whole picture: 24 bytes for 2 by 3.
    bytes.resize(Offset(*this, 0, height));
}

Bitmap Bitmap::Load(const std::filesystem::path& path) {
    // Once, before any thread reads a picture: the decoders would otherwise start up on first use, unguarded.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
    const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    // A file that could not be opened leaves this null as well, so one check covers reading and
    // converting.
    if (!rgba) Fail("read", path);
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so each is found by its pitch and copied separately.
        const auto* row = static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.bytes[Offset(bitmap, 0, y)], row, Offset(bitmap, bitmap.width, 0));
    }
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    // Neither At nor Set checks its coordinates: they must lie inside the picture.
    const std::uint8_t* pixel = &bytes[Offset(*this, x, y)];
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) * (1 / 255.0f);
}

void Bitmap::Set(int x, int y, Color color) {
    std::uint8_t* pixel = &bytes[Offset(*this, x, y)];
    // Clamping keeps a channel from wrapping round in its byte, and adding a half rounds to
    // nearest: 0.5 becomes 128.
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        *pixel++ = static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    }
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    // SDL asks for a mutable pointer, though saving only reads. The surface borrows these bytes
    // and does not free them.
    void* pixels = const_cast<std::uint8_t*>(bytes.data());
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail("write", path);
}

}  // namespace Engine
