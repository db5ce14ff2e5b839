/*
 * Turns quads into triangles, cut to their clip rectangle on the way in. Add drops what lies
 * outside, BatchFor picks a batch that keeps the painting order right, and AddFan appends the
 * corners to one vertex array shared by all batches. Only the indices belong to a batch, and they
 * are what Erase removes.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace Engine {
namespace {

// Bounds the work for each quad, at the price of sometimes opening a batch that an older one could
// have spared.
constexpr std::size_t BatchesSearched = 8;

FlatVertex Between(const FlatVertex& a, const FlatVertex& b, float t) {
    // Border colour, half size, radius, border and sharpness are copied from `a`, so the corners
    // of a quad must agree on them.
    FlatVertex between = a;
    between.position = Lerp(a.position, b.position, t);
    between.uv = Lerp(a.uv, b.uv, t);
    between.local = Lerp(a.local, b.local, t);
    for (std::size_t i = 0; i < a.color.size(); ++i)
        between.color[i] = static_cast<std::uint8_t>(Lerp<float>(a.color[i], b.color[i], t) + 0.5f);
    return between;
}

// The part of a convex polygon that lies on the `side` (1 or -1) of `limit` along one axis.
std::vector<FlatVertex> Cut(const std::vector<FlatVertex>& polygon, int axis, float limit, float side) {
    std::vector<FlatVertex> kept;
    // Cutting a convex polygon along one line adds at most one corner.
    kept.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const FlatVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        // Depths are positive inside. With limit 10 and side 1, an edge from 4 to 14 has depths -6
        // and 4, so it is cut at t = -6 / -10 = 0.6, which is 10. The division is reached only
        // when one depth is negative and the other is not, so it is never by zero.
        const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

PackedColor Premultiply(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void DrawList::Clear() {
    vertices_.clear();
    batches_.clear();
}

void DrawList::Add(const FlatQuad& quad, const Rect& clip, bool plain, const Sprite& picture) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const FlatVertex& corner : quad) bounds = bounds.Union({corner.position, corner.position});
    if (!bounds.Overlaps(clip)) return;

    // Only the visible part counts, so hidden parts of a quad do not keep later quads from joining
    // earlier batches.
    Batch& batch = BatchFor(bounds.Intersection(clip), plain, picture);
    if (clip.Contains(bounds)) return AddFan(quad, batch);
    // Cutting here, not with the scissor test, lets clipped and unclipped quads share a draw call.
    std::vector<FlatVertex> polygon(quad.begin(), quad.end());
    // Each of the four cuts can add a corner, so a quad may end with eight. If nothing is left,
    // AddFan adds no triangle.
    for (int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
    AddFan(polygon, batch);
}

void DrawList::Erase(const Rect& area) {
    // Vertices stay where they are even when unused, because removing them would shift the indices
    // of all later ones. Batches also keep their place and bounds.
    const auto inside = [&](std::uint32_t index) { return area.Contains(vertices_[index].position); };
    for (Batch& batch : batches_) {
        auto kept = batch.indices.begin();
        for (auto triangle = kept; triangle != batch.indices.end(); triangle += 3) {
            if (std::all_of(triangle, triangle + 3, inside)) continue;
            for (int corner = 0; corner < 3; ++corner) *kept++ = triangle[corner];
        }
        batch.indices.erase(kept, batch.indices.end());
    }
}

void DrawList::AddFan(std::span<const FlatVertex> polygon, Batch& batch) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    // Works because the polygon is convex: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        for (std::uint32_t corner : {first, first + i - 1, first + i}) batch.indices.push_back(corner);
}

DrawList::Batch& DrawList::BatchFor(const Rect& bounds, bool plain, const Sprite& picture) {
    // A quad may join an earlier batch as long as it passes under nothing that it overlaps.
    for (std::size_t back = 1; back <= std::min(batches_.size(), BatchesSearched); ++back) {
        Batch& batch = batches_[batches_.size() - back];
        // Tested before the overlap, since triangles within one batch are drawn in the order of
        // adding. Overlapping a batch of another kind ends the search: joining anything older
        // would put the quad beneath it.
        if (batch.plain == plain && batch.picture == picture) {
            batch.bounds = batch.bounds.Union(bounds);
            return batch;
        }
        if (batch.bounds.Overlaps(bounds)) break;
    }
    return batches_.emplace_back(Batch{plain, picture, bounds});
}

}  // namespace Engine
