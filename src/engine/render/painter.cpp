/*
 * Turns shapes, text and pictures into quads for a draw list, all through the public `state`,
 * which gives the transform, clip and opacity at the time of the call. Boxes, lines and arcs hand
 * each vertex its place relative to the shape's centre, in pixels, along with size, radius and
 * border, so that the shader can cut the outline. Large boxes are split into a plain inside and a
 * detailed frame. Glyphs and small pictures take their texture coordinates from the atlas.
 * Positions are snapped to whole pixels only while the transform does no more than move and apply
 * the usual scale.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"

namespace Engine {
namespace {

// Below this many pixels a box is cheaper as one quad than as a plain inside with four edges.
constexpr float LeastPlainArea = 3000;
// For an opaque fill; the fill's own alpha scales it down.
constexpr float ShadowOpacity = 0.26f;
constexpr float DegreesPerArcPiece = 15;
constexpr float IconBaseline = 1;  // ems below the top of an icon's square

// With y down, 0 degrees gives (0, -1), which is up, and 90 gives (1, 0), which is right.
Vec2 ClockDirection(float degrees) {
    return {std::sin(Radians(degrees)), -std::cos(Radians(degrees))};
}

// Takes and returns colours that are not premultiplied. With both alphas 0.5 the result has alpha
// 0.75, made of two thirds `above` and one third `below`. The check on alpha avoids dividing by
// zero.
Color Over(Color above, Color below) {
    const float alpha = above.a + below.a * (1 - above.a);
    return alpha > 0 ? ((above * above.a + below * (below.a * (1 - above.a))) * (1 / alpha)).WithAlpha(alpha) : below;
}

}  // namespace

// What all quads of one box share.
struct Painter::BoxPaint {
    Rect rect;
    FlatVertex vertex;
    // Only `bottom` decides whether there is a gradient; `top` may be set without one.
    std::optional<Color> top, bottom;  // of a gradient
};

Painter::Painter(DrawList& list, GlyphAtlas& atlas, float pixelsPerUnit)
    : list_(list), atlas_(atlas), pixelsPerUnit_(pixelsPerUnit) {}

// The comparison is exact, so an extra scale counts as turned too, and snapping stops.
bool Painter::Unturned() const {
    return state.toScreen.xAxis == Vec2{pixelsPerUnit_, 0} && state.toScreen.yAxis == Vec2{0, pixelsPerUnit_};
}

// Edges on whole pixels are sharp. The size is rounded by itself, so that circles stay round and lines even.
Rect Painter::Snapped(const Rect& rect) const {
    if (!Unturned()) return rect;
    // At least one pixel each way, so that a thin line does not vanish.
    const Vec2 size = glm::max(glm::round(rect.Size() * pixelsPerUnit_), Vec2{1});
    // Adding 0.51 instead of 0.5 makes corners that lie on a half pixel round the same way despite
    // small float errors. At 2 pixels per unit and origin 0, a span from 1.3 to 3.5 becomes 4
    // pixels wide and starts at pixel 3, so it runs from 1.5 to 3.5.
    const Vec2 corner = glm::floor(state.toScreen.Point(rect.Center()) - size / 2.0f + 0.51f);
    return Rect::At((corner - state.toScreen.origin) / pixelsPerUnit_, size / pixelsPerUnit_);
}

// The white place in the atlas lets untextured shapes share the texture with glyphs. Opacity must
// go into the alpha before the colour is premultiplied.
FlatVertex Painter::SolidVertex(Color color) const {
    return {.uv = GlyphAtlas::WhiteUv(), .color = Premultiply(color.WithAlpha(color.a * state.alpha))};
}

Painter::BoxPaint Painter::PaintOf(const Rect& rect, Color fill, float radius) const {
    BoxPaint paint{rect, SolidVertex(fill)};
    paint.vertex.halfSize = rect.Size() * (pixelsPerUnit_ / 2);
    // Capping at half the shorter side is what turns FullyRound into a pill: a box of 100 by 40
    // pixels gets a radius of 20.
    paint.vertex.radius = std::min({radius * pixelsPerUnit_, paint.vertex.halfSize.x, paint.vertex.halfSize.y});
    return paint;
}

void Painter::BoxPiece(const BoxPaint& paint, const Rect& piece, bool plain) {
    FlatQuad quad;
    const auto corners = piece.Corners();
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = paint.vertex;
        quad[i].position = state.toScreen.Point(corners[i]);
        // Measured from the centre of the whole box, not of the piece, so that the outline runs on
        // unbroken from piece to piece.
        quad[i].local = (corners[i] - paint.rect.Center()) * pixelsPerUnit_;
        if (!paint.bottom) continue;
        // Also taken over the whole box, so that the gradient matches where pieces meet.
        const float down = InverseLerp(paint.rect.min.y, paint.rect.max.y, corners[i].y);
        quad[i].color = SolidVertex(Lerp(*paint.top, *paint.bottom, down)).color;
    }
    plain ? list_.AddPlain(quad, state.clip) : list_.AddDetailed(quad, state.clip);
}

// Top and bottom strips take the full width, and the sides fill only the height between them. No
// pixel is covered twice, which would show in translucent colours. The hole must lie within
// `outer`.
void Painter::BoxFrame(const BoxPaint& paint, const Rect& outer, const Rect& hole) {
    BoxPiece(paint, {outer.min, {outer.max.x, hole.min.y}}, false);
    BoxPiece(paint, {{outer.min.x, hole.max.y}, outer.max}, false);
    BoxPiece(paint, {{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, false);
    BoxPiece(paint, {{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}}, false);
}

// Needs a shadow above 0, as the sharpness divides by it. The shadow drops by a quarter of its
// reach and spreads by the full reach on each side.
void Painter::Shadow(const Rect& rect, float opacity, const BoxStyle& style) {
    const Rect cast = Rect::At(rect.min + Vec2{0, style.shadow / 4}, rect.Size());
    BoxPaint paint = PaintOf(cast, Colors::Black.WithAlpha(ShadowOpacity * opacity), style.radius + style.shadow / 2);
    paint.vertex.sharpness = 1 / (2 * style.shadow * pixelsPerUnit_);
    // The shadow is left out below the box's middle, where it would darken a translucent fill.
    // Going in by 0.3 of the radius keeps the hole's corners within the rounded ones.
    const Rect hole = rect.Grown(-0.3f * style.radius);
    hole.Empty() ? BoxPiece(paint, cast.Grown(style.shadow), false) : BoxFrame(paint, cast.Grown(style.shadow), hole);
}

void Painter::Box(const Rect& unsnapped, Color fill, const BoxStyle& style) {
    // A bottom colour counts as a fill even when the top is fully transparent.
    const bool filled = fill.a > 0 || style.bottomColor;
    if (unsnapped.Empty() || (!filled && style.borderWidth <= 0)) return;
    const Rect rect = Snapped(unsnapped);
    if (style.shadow > 0) Shadow(rect, fill.a, style);

    BoxPaint paint = PaintOf(rect, fill, style.radius);
    paint.top = fill;
    paint.bottom = style.bottomColor;
    if (style.borderWidth > 0) {
        // Whole pixels keep the border even: 0.3 units at 2 pixels per unit is 0.6, which becomes
        // 1.
        paint.vertex.border = std::max(1.0f, std::round(style.borderWidth * pixelsPerUnit_));
        // A vertex has one border colour, so what shows through a translucent border is mixed in
        // beforehand.
        paint.vertex.borderColor = SolidVertex(Over(style.borderColor, fill)).color;
    }

    // A rounded corner reaches 0.3 of its radius into the box along the diagonal.
    const float edgePixels = std::ceil(0.3f * paint.vertex.radius + std::max(paint.vertex.border, 0.0f) * 1.5f + 1);
    // With a radius of 10 and a border of 2 pixels the edge is 3 + 3 + 1 = 7 pixels wide, and what
    // lies further in has one plain fill.
    const Rect inside = rect.Grown(-edgePixels / pixelsPerUnit_);
    // Snapped edges end on whole pixels; turned ones need another pixel of room to fade out.
    const Rect outer = Unturned() ? rect : rect.Grown(1 / pixelsPerUnit_);
    if (inside.Empty() || inside.Width() * inside.Height() * pixelsPerUnit_ * pixelsPerUnit_ < LeastPlainArea)
        return BoxPiece(paint, outer, false);
    // A box with only a border skips its inside altogether.
    if (filled) BoxPiece(paint, inside, true);
    BoxFrame(paint, outer, inside);
}

void Painter::Erase(const Rect& rect) {
    // A turned rectangle is widened to its upright bounds in pixels.
    list_.Erase(state.toScreen.Bounds(rect).Intersection(state.clip));
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    const float length = glm::distance(from, to);
    // A line without length still needs a direction; it comes out as a round dot.
    const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
    const PlaneTransform saved = state.toScreen;
    // Local x now runs along the line from its start, so the line is a plain pill. From (0, 0) to
    // (3, 4) the axes are (0.6, 0.8) and (-0.8, 0.6). BoxPiece reads the state, so the old
    // transform goes back only after it.
    state.toScreen = saved * PlaneTransform{along, {-along.y, along.x}, from};
    const Rect rect = Rect{{0, 0}, {length, 0}}.Grown(width / 2);
    BoxPiece(PaintOf(rect, color, FullyRound), rect.Grown(1 / pixelsPerUnit_), false);
    state.toScreen = saved;
}

void Painter::Arc(Vec2 center, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees,
                  Color color) {
    // Written this way round, the test also stops a sweep that is not a number.
    if (!(std::abs(sweepDegrees) > 0)) return;
    // A backward sweep becomes a forward one from its other end: 90 with -30 turns into 60 with
    // 30. This has to use the sweep before it is capped.
    if (sweepDegrees < 0) startDegrees += sweepDegrees;
    const float sweep = std::min(std::abs(sweepDegrees), 360.0f);
    const float pixel = 1 / pixelsPerUnit_;

    // The shader cuts the two circles: the ring is the border of a round box with no fill.
    FlatVertex ring = PaintOf(Rect::Around(center, Vec2{2 * outerRadius}), color, FullyRound).vertex;
    ring.borderColor = ring.color;
    // A slice without an inner radius keeps its fill, which covers everything to the centre.
    if (innerRadius > 0) {
        ring.border = (outerRadius - innerRadius) * pixelsPerUnit_;
        ring.color = {};
    }
    // Both circles get a pixel of room for smoothing, but the inner one cannot go past the centre.
    const float near = std::max(innerRadius - pixel, 0.0f);
    // The straight outer edge of a piece comes closest to the centre at its middle. Dividing by
    // the cosine of half the widest piece pushes it out enough: 101 becomes about 101.9.
    const float far = (outerRadius + pixel) / std::cos(Radians(DegreesPerArcPiece / 2));
    const auto vertexAt = [&](Vec2 fromCenter, float opacity = 1) {
        FlatVertex vertex = ring;
        vertex.position = state.toScreen.Point(center + fromCenter);
        vertex.local = fromCenter * pixelsPerUnit_;
        if (opacity == 0) vertex.color = vertex.borderColor = {};
        return vertex;
    };

    // A sweep of 100 degrees takes 7 pieces of about 14.3 each, never more than the 15 that `far`
    // allows for.
    const int pieces = static_cast<int>(std::ceil(sweep / DegreesPerArcPiece));
    for (int piece = 0; piece < pieces; ++piece) {
        const Vec2 a = ClockDirection(startDegrees + sweep * piece / pieces);
        const Vec2 b = ClockDirection(startDegrees + sweep * (piece + 1) / pieces);
        list_.AddDetailed({vertexAt(a * near), vertexAt(a * far), vertexAt(b * far), vertexAt(b * near)}, state.clip);
    }
    if (sweep == 360) return;
    // A fringe that fades out over one pixel smooths each straight end.
    for (const auto& [degrees, turn] : {std::pair{startDegrees, -90.0f}, std::pair{startDegrees + sweep, 90.0f}}) {
        // `out` points away from the arc: for a start at twelve o'clock it points left.
        const Vec2 a = ClockDirection(degrees), out = ClockDirection(degrees + turn) * pixel;
        list_.AddDetailed(
            {vertexAt(a * near), vertexAt(a * far), vertexAt(a * far + out, 0), vertexAt(a * near + out, 0)},
            state.clip);
    }
}

void Painter::Glyphs(std::span<const PlacedGlyph> glyphs, Vec2 origin, float fontSize, Color color) {
    const float pixelsPerEm = fontSize * pixelsPerUnit_;
    const bool onPixelGrid = Unturned();
    // Atlas entries are in pixels already, so the usual scale is taken out and only turning or
    // extra scaling remains.
    const PlaneTransform fromPixels{state.toScreen.xAxis / pixelsPerUnit_, state.toScreen.yAxis / pixelsPerUnit_};
    // The pen may lie outside the clip while its glyph reaches in, hence two ems of margin.
    const Rect reach = state.clip.Grown(2 * pixelsPerEm);
    FlatQuad quad;
    quad.fill(SolidVertex(color));
    if (quad[0].color == PackedColor{} || pixelsPerEm < 1) return;

    for (const PlacedGlyph& glyph : glyphs) {
        Vec2 pen = state.toScreen.Point(origin + glyph.position * fontSize);
        if (!reach.Contains(pen)) continue;
        float shift = 0;
        if (onPixelGrid) {
            // The pen moves to a whole pixel and the atlas gets the rest of x as the shift: (10.3,
            // 20.6) becomes (10, 21) with 0.31. The added 0.01 keeps 9.999 from falling back to 9.
            const Vec2 whole{std::floor(pen.x + 0.01f), std::floor(pen.y + 0.51f)};
            shift = pen.x + 0.01f - whole.x;
            pen = whole;
        }
        const AtlasEntry& entry = atlas_.Glyph(glyph.id, pixelsPerEm, shift);
        if (entry.pixels.Empty()) continue;
        const auto corners = entry.pixels.Corners(), uvs = entry.uv.Corners();
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i].position = pen + fromPixels.Direction(corners[i]);
            quad[i].uv = uvs[i];
        }
        list_.AddDetailed(quad, state.clip);
    }
}

void Painter::Picture(const Sprite& sprite, const Rect& rect, Color tint, float radius, const Rect& part) {
    if (!sprite || rect.Empty()) return;
    // An icon is drawn as one glyph, as large as the shorter side; `radius` and `part` have no
    // effect on it.
    if (const auto icon = sprite.IconGlyphId()) {
        const float side = std::min(rect.Width(), rect.Height());
        const PlacedGlyph glyph{*icon, {0, IconBaseline}};
        return Glyphs({&glyph, 1}, Snapped(Rect::Around(rect.Center(), Vec2{side})).min, side, tint);
    }

    const Rect shown = Snapped(rect);
    // Asks for the size of the whole sprite: half its width shown over 100 pixels means 200.
    const std::optional<Rect> inAtlas = atlas_.SmallPicture(sprite, shown.Size() * pixelsPerUnit_ / part.Size());
    const Rect whole = inAtlas.value_or(Rect{{0, 0}, {1, 1}});
    const auto corners = shown.Corners(), uvs = part.Corners();
    FlatQuad quad;
    quad.fill(PaintOf(shown, tint, radius).vertex);
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = state.toScreen.Point(corners[i]);
        quad[i].local = (corners[i] - shown.Center()) * pixelsPerUnit_;
        // Maps the part into the sprite's place: 0.5 within an atlas span from 0.25 to 0.5 gives
        // 0.375.
        quad[i].uv = whole.min + uvs[i] * whole.Size();
    }
    list_.AddDetailed(quad, state.clip, inAtlas ? Sprite{} : sprite);
}

}  // namespace Engine
