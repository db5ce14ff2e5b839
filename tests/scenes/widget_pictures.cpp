/*
 * Paints the pictures of the widget scene in code, without image files. PaintNebula computes a
 * bitmap pixel by pixel, and NebulaPicture keeps the resulting sprites for reuse. SpiralPoint
 * spreads points over a disc, both for the fixed stars of Sky and for the moving labels of Swarm.
 */
#include "scenes/widget_pictures.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "engine/device/screen.h"
#include "engine/scene/clock.h"
#include "scenes/theme/theme.h"

namespace Zentara {
namespace {

using namespace Theme;

constexpr int PictureCount = 7;
constexpr float GoldenAngle = 2.39996f;

Bitmap PaintNebula(int number) {
    constexpr int Side = 192;
    Bitmap bitmap(Side, Side);
    const Color tint = Color::FromHsv(static_cast<float>(number) / PictureCount, 0.65f, 1);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Maps pixels to -1 up to just below 1, so pixel 96 lies at exactly 0.
            const Vec2 p = Vec2{x, y} * (2.0f / Side) - 1.0f;
            // Twice the angle gives two arms, 9 * r winds them into a spiral, and the number
            // shifts them so that pictures differ in more than hue.
            const float r = glm::length(p), arms = std::sin(2 * std::atan2(p.y, p.x) + 9 * r + number);
            // The clamp fades the arms in up to r = 1/3, which hides the jumble of angles at the
            // centre. There the glow is a plain 0.6.
            const float glow = std::exp(-3.5f * r * r) * (0.6f + 0.4f * arms * Clamp01(3 * r));
            bitmap.Set(x, y, (tint * glow + Colors::White * std::exp(-40 * r * r)).WithAlpha(1));
        }
    }
    return bitmap;
}

// Evenly spread over a disc of radius 1.
Vec2 SpiralPoint(int index, int count, float turn = 0) {
    const float angle = index * GoldenAngle + turn;
    // The root gives each point an equal share of the area; without it they would crowd at the
    // centre. For 160 points the radius runs from 0.06 to just under 1. The count must not be 0.
    return std::sqrt((index + 0.5f) / count) * Vec2{std::cos(angle), std::sin(angle)};
}

class Sky : public Graphic {
public:
    void Draw(Painter& painter) override {
        constexpr int Stars = 160;
        const Rect rect = GetRect().LocalRect();
        for (int i = 0; i < Stars; ++i) {
            // The turn grows with the square of the index, which breaks up the visible spiral yet
            // is the same in each frame. A reach of 0.7 of the size, not 0.5, brings stars near
            // the corners, and some fall outside the rectangle.
            const Vec2 at = rect.Center() + SpiralPoint(i, Stars, i * i * 0.37f) * rect.Size() * 0.7f;
            painter.Box(Rect::Around(at, Vec2{1.0f + i % 3}), Color::FromHsv(i % 2 ? 0.6f : 0.1f, 0.3f, 0.9f),
                        {.radius = FullyRound});
        }
    }
};

class Swarm : public Component {
    void OnLateFrame() override {
        const auto& labels = RectOf(Owner()).Children();
        const int count = static_cast<int>(labels.size());
        for (int i = 0; i < count; ++i)
            labels[i]->MoveToScreenPoint(Screen().Size() * (0.5f + 0.45f * SpiralPoint(i, count, Time().time * 0.1f)));
    }
};

class Shapes : public Graphic {
public:
    void Draw(Painter& painter) override {
        const Vec2 size = GetRect().Size();
        const float radius = size.y / 2;
        float start = 0;
        // The sweeps add up to 360 degrees, so the slices start at 0, 150, 250 and 320 and close
        // the circle.
        for (const float sweep : {150.0f, 100.0f, 70.0f, 40.0f}) {
            const Color slice = Color::FromHsv(0.55f + start / 900, 0.55f, 0.95f);
            painter.Arc({radius, radius}, 0, radius, start, sweep, slice);
            // Three degrees less sweep leaves a gap between the ring's pieces. At a height of 110
            // the pie ends at 110, the ring spans 126.5 to 236.5 and the plot starts at 258.5.
            painter.Arc({3.3f * radius, radius}, 0.6f * radius, radius, start, sweep - 3, slice);
            start += sweep;
        }
        const Rect plot{{4.7f * radius, 0}, size};
        painter.Box(plot, color.WithAlpha(0.3f), {.radius = Radius::Small, .bottomColor = color.WithAlpha(0.02f)});
        painter.Line({plot.min.x + 12, size.y - 12}, plot.Center() + 10.0f, 3, color);
        painter.Line(plot.Center() + 10.0f, {size.x - 12, 12}, 3, color);
    }
};

}  // namespace

Sprite NebulaPicture(int number) {
    static std::map<int, Sprite> pictures;
    // Numbers 2 and 9 share a picture, so 300 labels need only seven sprites.
    number %= PictureCount;
    // try_emplace makes a sprite only for a new key. The painter captures the number by value, so
    // it does not depend on this call's variables.
    return pictures.try_emplace(number, "Nebula", [number] { return PaintNebula(number); }).first->second;
}

void AddSky(Object& parent) {
    AddArea(parent, "Sky").Add<Sky>();
}

Object& AddLabelSwarm(Object& parent, int count) {
    Object& swarm = AddArea(parent, "Swarm");
    swarm.Add<Swarm>();
    for (int i = 0; i < count; ++i) {
        Object& label = AddRow(swarm, "Label", {.spacing = Space::Tiny});
        RectOf(label).Place(Placement::Hug(Anchor::Left));
        AddPicture(label, NebulaPicture(i), Vec2{16}).box.radius = FullyRound;
        AddLabel(label, Dynamic(fmt::format("Star {}", i)), Type::Caption, Role::SkyInk);
    }
    return swarm;
}

void AddShapes(Object& parent) {
    Shapes& shapes = AddArea(parent, "Shapes").Add<Shapes>();
    shapes.GetRect().SetHints({.height = 110});
    Paint(shapes, Role::Accent);
}

}  // namespace Zentara
