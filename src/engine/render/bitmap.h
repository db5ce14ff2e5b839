#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

// A picture in memory: 8-bit RGBA, not premultiplied, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    // Transparent black.
    Bitmap(int bitmapWidth, int bitmapHeight);
    // PNG, JPEG or SVG. Throws, naming the file.
    static Bitmap Load(const std::filesystem::path& path);

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    void SavePng(const std::filesystem::path& path) const;
};

}  // namespace Engine
