/*
 * Tests scrolling and the recycling list inside it by dragging, turning the wheel and tapping.
 * Cells are buttons that store their text when clicked, so a tap tells which item really lies at a
 * point. Time is run on after a gesture to let flings, springs and page snaps settle before the
 * offset is read.
 */
#include "engine/ui/control.h"
#include "engine/ui/grid_adapter.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

namespace Engine {
namespace {

struct NumberViews : CellViewsHolder {};

// Writes the item's number into whichever cell is given; cells are far fewer than items, so
// nothing may depend on a cell keeping its item.
class Numbers : public GridAdapter<int, NumberViews> {
    void UpdateCell(NumberViews& views) override {
        views.root->Get<Text>().SetText(std::to_string(Data[views.itemIndex]));
    }
};

// A window of 300 x 400 onto a list of buttons that are 50 high.
class ScrollTest : public InterfaceTest {
protected:
    ScrollTest() {
        list.style.cellHeight = 50;
        list.cellTemplate = [this](Object& parent) -> Object& {
            Text& text = parent.AddChild("Cell").Add<Text>();
            // The text is read at the click, not when the cell is made, because the cell may show
            // another item by then.
            text.Owner().Add<Button>().onClick.Connect([this, &text] { clicked = text.GetText(); });
            return text.Owner();
        };
        std::vector<int> numbers(10'000);
        for (int i = 0; i < std::ssize(numbers); ++i) numbers[i] = i;
        list.Data.Reset(numbers);
        Step();
    }

    // Clearing first makes an empty result mean that no cell was clicked.
    std::string TextAt(Vec2 point) {
        clicked.clear();
        Tap(point);
        return clicked;
    }

    // Must stay declared before list, whose initializer uses its content.
    ScrollView& scroll = AddBox(canvas, "Scroll", {}, {300, 400}).Add<ScrollView>();
    Numbers& list = scroll.Content().Add<Numbers>();
    std::string clicked;
};

TEST_F(ScrollTest, ADragScrollsWithoutClickingAndOnlyAMovingFingerFlings) {
    Drag({100, 350}, {100, 150}, 10, 30);
    RunFor(1);
    EXPECT_NEAR(scroll.Offset(), 200, 0.01f);
    EXPECT_EQ(clicked, "");

    Drag({100, 350}, {100, 150});
    RunFor(0.3f);
    EXPECT_EQ(TextAt({100, 100}), "") << "a touch on a moving list only stops it";
    const float caught = scroll.Offset();
    // The two drags alone give 200 + 200 = 400; the rest comes from the fling.
    EXPECT_GT(caught, 550);
    RunFor(1);
    EXPECT_EQ(scroll.Offset(), caught);
}

TEST_F(ScrollTest, SpringsBackFromItsEndsAndObeysTheWheelAndCode) {
    Drag({100, 50}, {100, 350});
    // Pulled past its start, the offset is negative until the spring brings it back to 0.
    EXPECT_LT(scroll.Offset(), 0);
    RunFor(1);
    EXPECT_EQ(scroll.Offset(), 0);

    Input().TurnWheel({100, 100}, -2);
    Step();
    EXPECT_TRUE(Input().wheel->claimed);
    RunFor(1);
    EXPECT_EQ(scroll.Offset(), 180);

    // Leaves the list flinging; a position set by code must end that motion, or the offset would
    // drift from 0.
    Drag({100, 350}, {100, 150});
    RectOf(scroll.Content()).SetAnchoredPosition({0, 0});
    RunFor(1);
    EXPECT_EQ(scroll.Offset(), 0);
}

TEST_F(ScrollTest, AFewCellsShowTheRightItemsWhateverHappensToTheList) {
    list.ScrollToItem(9'999);
    Step();
    EXPECT_EQ(TextAt({100, 390}), "9999");
    // This point is just below the window, where a cell must not be touchable.
    EXPECT_EQ(TextAt({100, 410}), "");
    // Eight cells of 50 fill the 400, and one more covers a partly scrolled row.
    EXPECT_LE(list.Owner().ChildCount(), 9);

    // The count reaches past the end and is cut there, leaving 0, 1, 2. With 77 in front there are
    // four items, and the far-scrolled list must return to them.
    list.Data.Remove(3, 20'000);
    list.Data.Insert(0, {77});
    Step();
    EXPECT_EQ(TextAt({100, 10}), "77");
    EXPECT_EQ(VisibleLabels().size(), 4u);

    list.style.cellWidth = 90;
    Step();
    // Three columns of 90 fit into 300, so the first row is 77, 0, 1 and the second starts with 2.
    EXPECT_EQ(TextAt({250, 10}), "1");
    EXPECT_EQ(TextAt({50, 60}), "2");
}

TEST_F(ScrollTest, PagesSnapAndKeepTheirPlaceWhenTheWindowChanges) {
    ScrollView& pager = AddBox(canvas, "Pager", {0, 500}, {300, 100}).Add<ScrollView>(Axis::Horizontal);
    pager.paged = true;
    Numbers& pages = pager.Content().Add<Numbers>();
    pages.style.pages = true;
    // Shares the list's template, and with it clicked, so that TextAt works on the pager as well.
    pages.cellTemplate = list.cellTemplate;
    pages.Data.Reset({10, 11, 12});
    Step();
    // Each swipe moves 80, less than half a page of 300, yet turns one page. The third finds no
    // further page, so the offset stays at 2 * 300.
    for (int swipe = 0; swipe < 3; ++swipe, RunFor(1)) Drag({200, 550}, {120, 550}, 5);
    EXPECT_EQ(pager.Offset(), 600);

    // The same page must fill the window, wider or narrower, from edge to edge; hence the taps 5
    // pixels inside both sides.
    for (const float width : {500, 200}) {
        pager.GetRect().SetSizeDelta({width, 100});
        Step(3);
        EXPECT_EQ(TextAt({5, 550}), "12") << width;
        EXPECT_EQ(TextAt({width - 5, 550}), "12") << width;
    }
}

}  // namespace
}  // namespace Engine
