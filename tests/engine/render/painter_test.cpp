/*
 * Paints small scenes into an offscreen window of 200 by 200 pixels and reads single pixels back,
 * to check shapes, clipping and the order of paint. The fixture opens the window, and its Paint
 * method clears, draws and reads back in one go. Two more tests do without the fixture: one counts
 * the batches in a draw list, the other fills a glyph atlas until it refuses a glyph.
 */
#include <gtest/gtest.h>

#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/batcher.h"
#include "engine/render/render_target.h"

namespace Engine {
namespace {

const Rect WholeScreen{{0, 0}, {200, 200}};

Sprite RedOverGreen() {
    return Sprite("Flag", [] {
        Bitmap bitmap(256, 256);
        // The index runs row by row, so rows 0 to 127 are red and rows 128 to 255 green.
        for (int i = 0; i < 256 * 256; ++i) bitmap.Set(i % 256, i / 256, i / 256 < 128 ? Colors::Red : Colors::Green);
        return bitmap;
    });
}

class PainterTest : public testing::Test {
protected:
    PainterTest() { Window::Open({.width = 200, .height = 200, .offscreen = true}); }

    // Starts from black, so any light in the result comes from the given paint. The clip is set
    // before paint runs, which lets a test narrow it.
    Bitmap Paint(const std::function<void(Painter&)>& paint) {
        BindScreen();
        ClearTarget(Colors::Black);
        Batcher().Draw(1, [&](Painter& painter) {
            painter.state.clip = WholeScreen;
            paint(painter);
        });
        return ReadScreen();
    }
};

TEST_F(PainterTest, ATranslucentBoxIsEvenRoundedAndClipped) {
    const Bitmap shot = Paint([](Painter& painter) {
        painter.state.clip.max.y = 150;
        painter.Box({{10, 10}, {190, 190}}, Colors::White.WithAlpha(0.5f), {30, 2, Colors::Red});
    });
    // These are the columns between the two borders, each two pixels wide. White at half alpha
    // over black gives 0.5; where two pieces of the box overlapped, it would give 0.75.
    for (int x = 12; x < 188; ++x) ASSERT_NEAR(shot.At(x, 100).g, 0.5f, 0.01f) << x;
    EXPECT_EQ(shot.At(10, 100), Colors::Red);
    EXPECT_EQ(shot.At(9, 100).r, 0);
    // Inside the box's square but outside its rounding: the corner's circle has its centre at 40,
    // 40 and a radius of 30, and this pixel is about 38 away.
    EXPECT_EQ(shot.At(13, 13).r, 0);
    EXPECT_GT(shot.At(100, 149).r, 0);
    EXPECT_EQ(shot.At(100, 150).r, 0);
}

TEST_F(PainterTest, LaterPaintCoversEarlierAcrossBatches) {
    const Bitmap shot = Paint([flag = RedOverGreen()](Painter& painter) {
        painter.Box(WholeScreen, Colors::White);
        painter.Picture(flag, {{0, 0}, {160, 160}}, Colors::White);
        // Boxes and pictures alternate on the same ground, so drawing them grouped by kind would
        // put this box beneath the large flag.
        painter.Box({{0, 40}, {100, 120}}, Colors::Blue);
        painter.Picture(flag, {{40, 60}, {60, 80}}, Colors::White);
        painter.Arc({180, 180}, 0, 18, 0, 90, Colors::Red);
    });
    // The large flag changes colour at row 80 and the small one at row 70, halfway down each. The
    // arc fills only the quarter above and to the right of its centre.
    const std::pair<glm::ivec2, Color> expected[] = {
        {{130, 20}, Colors::Red},  {{130, 140}, Colors::Green}, {{20, 90}, Colors::Blue},   {{50, 62}, Colors::Red},
        {{50, 78}, Colors::Green}, {{186, 174}, Colors::Red},   {{174, 174}, Colors::White}};
    for (const auto& [at, color] : expected) EXPECT_EQ(shot.At(at.x, at.y), color) << at.x << ", " << at.y;
}

TEST(Batching, RowsOfGroundsTextsAndSmallPicturesShareTwoDrawCalls) {
    DrawList list;
    GlyphAtlas atlas;
    Painter painter(list, atlas, 1);
    painter.state.clip = {{0, 0}, {540, 960}};
    for (float y = 0; y < 900; y += 60) {
        painter.Box(Rect::At({0, y}, {500, 56}), Colors::Grey, {.radius = 12});
        painter.Picture(RedOverGreen(), Rect::At({8, y + 8}, {40, 40}), Colors::White);
        painter.Picture(Sprite::Icon("star"), Rect::At({450, y + 8}, {24, 24}), Colors::White);
    }
    // Fifteen rows of three items make 45, which must still merge into two batches.
    EXPECT_EQ(list.Batches().size(), 2u);
}

TEST(GlyphAtlas, SaysWhenItIsFullAndServesAgainOnceCleared) {
    GlyphAtlas atlas;
    // Each new size needs room of its own, so ever larger stars fill the atlas; the limit of 400
    // ends the test if it never fills.
    float size = 300;
    while (!atlas.Glyph(IconGlyph("star"), size, 0).pixels.Empty()) ASSERT_LT(++size, 400);
    EXPECT_TRUE(atlas.Overflowed());
    for (const auto& patch : atlas.TakePatches())
        EXPECT_LE(std::max(patch.x + patch.width, patch.y + patch.height), GlyphAtlas::Side);
    atlas.Clear();
    // The size is still the one that was refused, so it is the clearing that made room.
    EXPECT_FALSE(atlas.Glyph(IconGlyph("star"), size, 0).pixels.Empty());
}

}  // namespace
}  // namespace Engine
