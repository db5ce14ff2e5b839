#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"

namespace Engine {

// A colour with its alpha multiplied in, a byte a channel.
using PackedColor = std::array<std::uint8_t, 4>;
PackedColor Premultiply(Color color);

// A corner of a flat quad. Lengths are pixels; the defaults cut nothing away.
struct FlatVertex {
    Vec2 position{};
    Vec2 uv{};
    Vec2 local{};  // from the centre of the rounded box
    PackedColor color{};
    PackedColor borderColor{};
    Vec2 halfSize{1e5f, 1e5f};
    float radius = 0;
    float border = -1;
    float sharpness = 1;  // 1 / the width of the edge
};
using FlatQuad = std::array<FlatVertex, 4>;

// The triangles of one flat picture, clipped and gathered into as few draw calls as their overlaps allow.
class DrawList {
public:
    // One draw call.
    struct Batch {
        bool plain = false;  // vertex colours only: far cheaper per pixel than the shader for edges and textures
        Sprite picture;      // empty for the glyph atlas
        Rect bounds;
        std::vector<std::uint32_t> indices;
    };

    void Clear();
    void AddPlain(const FlatQuad& quad, const Rect& clip) { Add(quad, clip, true, {}); }
    void AddDetailed(const FlatQuad& quad, const Rect& clip, const Sprite& picture = {}) {
        Add(quad, clip, false, picture);
    }

    // Takes out the triangles added so far that lie wholly inside `area`.
    void Erase(const Rect& area);

    const std::vector<FlatVertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    void Add(const FlatQuad& quad, const Rect& clip, bool plain, const Sprite& picture);
    void AddFan(std::span<const FlatVertex> polygon, Batch& batch);
    Batch& BatchFor(const Rect& bounds, bool plain, const Sprite& picture);

    std::vector<FlatVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace Engine
