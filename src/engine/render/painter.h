#pragma once

#include <optional>
#include <span>

#include "engine/base/color.h"
#include "engine/render/rect.h"
#include "engine/render/shaped_text.h"
#include "engine/render/sprite.h"

namespace Engine {

class DrawList;
class GlyphAtlas;
struct FlatVertex;

// A radius that makes a box a pill or a circle at any size.
inline constexpr float FullyRound = 1e4f;

// How a rounded box looks, apart from its fill.
struct BoxStyle {
    float radius = 0;
    float borderWidth = 0;
    Color borderColor{};
    float shadow = 0;                  // how far the shadow reaches
    std::optional<Color> bottomColor;  // the fill fades to this from top to bottom
};

// Where and how strongly something is painted.
struct PaintState {
    PlaneTransform toScreen;  // from local units to pixels
    Rect clip;                // pixels
    float alpha = 1;
};

// Paints anti-aliased flat shapes, text and pictures. Lengths are local units, y down.
class Painter {
public:
    Painter(DrawList& list, GlyphAtlas& atlas, float pixelsPerUnit);

    PaintState state;

    void Box(const Rect& rect, Color fill, const BoxStyle& style = {});
    // Unpaints what lies wholly inside, so that only the scene shows through a translucent box painted there next.
    void Erase(const Rect& rect);
    // With round ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    // A piece of a ring, or a pie slice when the inner radius is 0. Degrees run clockwise from twelve o'clock.
    void Arc(Vec2 center, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees, Color color);
    // The glyphs' positions are ems from `origin`.
    void Glyphs(std::span<const PlacedGlyph> glyphs, Vec2 origin, float fontSize, Color color);
    // `part` is the piece of the sprite to show, in fractions of it. An icon is centred and keeps its shape.
    void Picture(const Sprite& sprite, const Rect& rect, Color tint, float radius = 0,
                 const Rect& part = {{0, 0}, {1, 1}});

private:
    struct BoxPaint;

    bool Unturned() const;
    Rect Snapped(const Rect& rect) const;
    FlatVertex SolidVertex(Color color) const;
    BoxPaint PaintOf(const Rect& rect, Color fill, float radius) const;
    void Shadow(const Rect& rect, float opacity, const BoxStyle& style);
    void BoxPiece(const BoxPaint& paint, const Rect& piece, bool plain);
    void BoxFrame(const BoxPaint& paint, const Rect& outer, const Rect& hole);

    DrawList& list_;
    GlyphAtlas& atlas_;
    float pixelsPerUnit_;
};

}  // namespace Engine
