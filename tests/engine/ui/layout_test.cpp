/*
 * Checks how rectangles are placed, sized and shared out, by comparing screen rectangles with
 * numbers worked out by hand for a canvas 540 wide and 960 high. Tests build objects, change one
 * thing and read the rectangle again, often without a Step, so reading it must already reflect the
 * change. The last test counts layout passes to show that unchanged parts are left alone.
 */
#include <gmock/gmock.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

namespace Engine {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// Counts how often its rectangle is laid out.
struct LayoutCounter : Element {
    int count = 0;
    // The comma operator counts first and then returns false.
    bool ArrangeChildren() override { return ++count, false; }
};

class LayoutTest : public InterfaceTest {
protected:
    // Takes x, y, width and height in screen pixels, with y growing downwards, and allows 0.01 for
    // rounding.
    static void ExpectAt(Object& object, std::vector<float> xywh) {
        const Rect rect = RectOf(object).ScreenRect();
        const std::vector<float> actual{rect.min.x, rect.min.y, rect.Width(), rect.Height()};
        EXPECT_THAT(actual, Pointwise(FloatNear(0.01f), xywh)) << object.name;
    }
    // The group lies along the canvas's top edge at full width; its height follows from its
    // children.
    Object& AddGroup(Direction direction, const LayoutStyle& style) {
        Object& group = RectOf(canvas.AddChild("Group")).Place(Placement::TopEdge()).Owner();
        group.Add<LayoutGroup>(direction, style);
        return group;
    }
};

TEST(ShareSpace, GrowsBySharesAndShrinksTheLargestFirst) {
    struct Case {
        std::vector<SpaceClaim> claims;
        float room;
        std::vector<float> sizes;
    };
    // Spare room is split by grow: 100 - 20 leaves 80, shared 1 to 3 as 20 and 60, giving 30 and
    // 70. What a capped claim cannot take goes to the others. When room is short the largest are
    // cut to a common size, so 200 and 100 both become 50 while 30 is kept. A claim's second
    // number is a floor, and floors win even if the sum overflows.
    const Case cases[] = {
        {{{10}, {20}}, 100, {10, 20}},
        {{{.preferred = 10, .grow = 1}, {.preferred = 10, .grow = 3}}, 100, {30, 70}},
        {{{.most = 20, .grow = 1}, {.grow = 1}}, 100, {20, 80}},
        {{{30}, {200}, {100}}, 130, {30, 50, 50}},
        {{{80, 80}, {80}}, 100, {80, 20}},
        {{{80, 80}, {80, 80}}, 100, {80, 80}},
    };
    for (const Case& c : cases) EXPECT_THAT(ShareSpace(c.claims, c.room), Pointwise(FloatNear(0.001f), c.sizes));
}

TEST_F(LayoutTest, AnchorsFollowTheScreensShapeDensityAndNotch) {
    Object& safe = canvas.AddChild("Safe");
    safe.Add<SafeArea>();
    Object& corner =
        RectOf(safe.AddChild("Corner")).Place(Placement::At(Anchor::BottomRight, {-10, -10}, {50, 20})).Owner();
    // 540 - 10 - 50 = 480 and 960 - 10 - 20 = 930.
    ExpectAt(corner, {480, 930, 50, 20});

    Screen() = {1920, 1080, 2, {0, 0, 100, 0}};
    Step();
    // Density 2 doubles offsets and sizes but not the notch, which is in pixels: 1920 - 100 - 20 -
    // 100 = 1700.
    ExpectAt(corner, {1700, 1020, 100, 40});
    RectOf(corner).MoveToScreenPoint({300, 200});
    // The point is where the bottom right corner goes, as the rectangle is anchored by it.
    ExpectAt(corner, {200, 160, 100, 40});
}

TEST_F(LayoutTest, AColumnFollowsItsChildrensOrderFlagsAndLives) {
    Object& column = AddGroup(Direction::Column, {10, Insets::All(5), Align::Start, Align::End});
    Object &a = AddBox(column, "A", {}, {100, 20}), &b = AddBox(column, "B", {}, {50, 30});
    // Aligned to the end: 540 - 5 - 50 = 485, and below A at 5 + 20 + 10 = 35.
    ExpectAt(b, {485, 35, 50, 30});
    b.SetSiblingIndex(0);
    ExpectAt(a, {435, 45, 100, 20});
    b.SetActive(false);
    // An inactive child takes neither room nor spacing: 5 + 20 + 5 = 30. With no active child
    // left, the padding goes too.
    ExpectAt(column, {0, 0, 540, 30});
    a.DestroyNow();
    Step();
    ExpectAt(column, {0, 0, 540, 0});
}

TEST_F(LayoutTest, ALongTextWrapsInItsRowAndMakesItHigher) {
    Object& row = AddGroup(Direction::Row, {});
    Text& text = row.AddChild("Text").Add<Text>();
    Object& box = AddBox(row, "Box", {}, {400, 10});
    text.SetText("Alle Sternennamen einblenden");
    // The box keeps its 400, so the text gets 140 and breaks into three lines, which set the row's
    // height; the box is centred in it.
    const float height = 3 * text.Style().size * LineHeight;
    ExpectAt(box, {140, height / 2 - 5, 400, 10});
    EXPECT_FALSE(text.Truncated());
}

TEST_F(LayoutTest, AFlowWrapsAndCanBeAGrid) {
    Object& flow = AddGroup(Direction::Flow, {.spacing = 20});
    for (int i = 0; i < 3; ++i) RectOf(flow.AddChild("Chip")).SetHints({.minWidth = 260, .minHeight = 40});
    // Two chips fill the row exactly, 260 + 20 + 260 = 540, so the third wraps.
    ExpectAt(flow.Child(1), {280, 0, 260, 40});
    ExpectAt(flow.Child(2), {0, 60, 260, 40});
    flow.Get<LayoutGroup>().EditStyle().cellWidth = 110;
    // Cells of at least 110 fit four times into 540 with gaps of 20, and stretch to (540 - 60) / 4
    // = 120. The chips' own minimum width no longer counts.
    ExpectAt(flow.Child(2), {280, 0, 120, 40});
}

TEST_F(LayoutTest, IsRedoneOnlyWhereSomethingChanged) {
    Object &label = AddBox(canvas, "Label", {}, {50, 20}), &other = AddBox(canvas, "Other", {}, {50, 20});
    Text& text = label.Add<Text>();
    text.SetText("Vega");
    int &own = label.Add<LayoutCounter>().count, &others = other.Add<LayoutCounter>().count;
    Step(2);
    // Discards the passes of the first layout, so that only later changes are counted.
    own = others = 0;

    // Neither moving a rectangle nor setting the text it already has may cause a new pass.
    RectOf(label).MoveToScreenPoint({100, 100});
    text.SetText("Vega");
    Step();
    EXPECT_EQ(own, 0);
    text.SetText("Deneb");
    Step(2);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(others, 0);
}

}  // namespace
}  // namespace Engine
