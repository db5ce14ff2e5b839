#include "core/view/pin_text.h"

#include "support/interface_test.h"

namespace Zentara {
namespace {

Object& AddLabel(Object& parent) {
    Object& root = RectOf(parent.AddChild("")).Place(Placement::At(Anchor::TopLeft, {}, {80, 20})).Owner();
    auto& label = root.Add<PinText>();
    label.rect = RectOf(root);
    label.title = root.Add<Text>();
    label.group = root.Add<CanvasGroup>();
    return root;
}

struct PinTextTest : InterfaceTest {
    PinTextTest() {
        Object& camera = world.Root().AddChild("Camera");
        camera.Add<Camera>();
        camera.Add<FloatingCamera>();
    }
    PinText& LabelAt(Vec3 position, const std::string& name = "Target") {
        Object& object = world.Root().AddChild(name);
        object.Add<FloatingObject>().SetPosition(FloatingPosition::FromMetres(position));
        return PinText::Create(AddLabel, "Name", holder, object.Add<FloatingTarget>());
    }
    Object& holder = RectOf(canvas.AddChild("PinHolder")).Owner();
};

TEST_F(PinTextTest, FollowsItsTargetAndHidesWhenThatIsTooCloseOrBehind) {
    PinText& label = LabelAt({0, 0, 10});
    RunFor(0.1f);
    EXPECT_NEAR(label.alpha, 0.63f, 0.01f);
    EXPECT_EQ(label.rect->AnchoredPosition(), Vec2(270, 480));

    label.currentTarget->warpDistance = Length::Metres(10);
    Step();
    EXPECT_FALSE(label.group->blocksTouches);
    EXPECT_GT(label.alpha, 0.5f);
    label.currentTarget->Owner().localPosition.z = -20;
    Step();
    EXPECT_EQ(label.alpha, 0);
}

TEST_F(PinTextTest, PicksTheLaterOfEqualTargetsWithinTheRadius) {
    PinText& first = LabelAt({0, 0, 10});
    const auto own = first.currentTarget;
    const auto later = LabelAt({0, 0, 20}).currentTarget;
    first.Pick({270, 494});
    EXPECT_EQ(first.currentTarget, own);
    first.Pick({270, 493.5f});
    EXPECT_EQ(first.currentTarget, later);
    Camera::Main()->Owner().localRotation = Euler(0, 180, 0);
    first.Pick({270, 480});
    EXPECT_FALSE(first.currentTarget);
}

TEST_F(PinTextTest, OfTwoLabelsInOnePlaceTheMoreImportantStays) {
    holder.Add<LabelCrowd>();
    PinText &minor = LabelAt({0, 0, 10}), &major = LabelAt({0.1f, 0, 10}), &apart = LabelAt({0, 3, 10});
    major.importance = 1;
    RunFor(1);
    EXPECT_LT(minor.alpha, 0.01f);
    EXPECT_GT(major.alpha, 0.99f);
    EXPECT_GT(apart.alpha, 0.99f);
}

// Of two equally important labels in one place, the one in front stays, and the other takes its place only once it is
// clearly nearer, so that two targets at much the same distance do not take turns.
TEST_F(PinTextTest, OfTwoEquallyImportantLabelsInOnePlaceTheNearerStays) {
    holder.Add<LabelCrowd>();
    PinText &fixed = LabelAt({0, 0, 10}), &moving = LabelAt({0, 0, 20});
    const auto moveTo = [&](float depth) {
        moving.currentTarget->Owner().Get<FloatingObject>().SetPosition(
            FloatingPosition::FromMetres({0.01f * depth, 0, depth}));
    };
    struct Case {
        float depth;
        bool movingShows;
    };
    for (const auto& [depth, movingShows] :
         {Case{20, false}, Case{9.5f, false}, Case{8, true}, Case{11, true}, Case{12, false}}) {
        moveTo(depth);
        RunFor(0.5f);
        EXPECT_EQ(moving.group->blocksTouches, movingShows) << depth;
        EXPECT_NE(fixed.group->blocksTouches, movingShows) << depth;
    }
}

// Only labels that would cover each other or be cut by the screen's edge make way, and the name of the picked target
// never does.
TEST_F(PinTextTest, OnlyAnOverlapHidesALabelAndNeverThatOfThePick) {
    auto& crowd = holder.Add<LabelCrowd>();
    PinText &picked = LabelAt({0, 0, 10}, "Arm"), &major = LabelAt({0.1f, 0, 10}, "Bar"),
            &atTheEdge = LabelAt({5.4f, 3, 10}, "Edge"), &minor = LabelAt({0, -3, 10}, "Minor");
    major.importance = 1;
    minor.importance = -5;
    // The pin has picked another point of the same object.
    PinText& pin = PinText::Create(AddLabel, "Pin", canvas, *LabelAt({0, 1.5f, 10}, "Arm").currentTarget);
    crowd.pin = pin;
    RunFor(1);
    EXPECT_GT(picked.alpha, 0.99f);
    EXPECT_LT(major.alpha, 0.01f);
    EXPECT_GT(RectOf(*atTheEdge.title).ScreenRect().max.x, Screen().width);
    EXPECT_LT(atTheEdge.alpha, 0.01f);
    EXPECT_GT(minor.alpha, 0.99f);
}

// No label stands in the title's band at the top, nor under the interface: not even that of the pick, which its card
// names anyway.
TEST_F(PinTextTest, NoLabelStandsAboveTheTitleLineOrUnderTheInterface) {
    auto& crowd = holder.Add<LabelCrowd>();
    crowd.ceiling = RectOf(AddBox(canvas, "Header", {20, 0}, {200, 100}));
    Object& card = AddBox(canvas, "Card", {400, 600}, {140, 100});
    crowd.obstacles.push_back(RectOf(card));
    PinText &inTheBand = LabelAt({2, 4.8f, 10}, "Far"), &below = LabelAt({2, 3, 10}, "Near"),
            &underItsCard = LabelAt({2.2f, -1.8f, 10}, "Picked");
    crowd.pin = PinText::Create(AddLabel, "Pin", canvas, *underItsCard.currentTarget);
    RunFor(1);
    ASSERT_LT(RectOf(*inTheBand.title).ScreenRect().min.y, 100);
    ASSERT_GT(RectOf(*inTheBand.title).ScreenRect().min.x, 220);
    EXPECT_LT(inTheBand.alpha, 0.01f);
    EXPECT_GT(below.alpha, 0.99f);
    ASSERT_TRUE(RectOf(*underItsCard.title).ScreenRect().Overlaps(RectOf(card).ScreenRect()));
    EXPECT_LT(underItsCard.alpha, 0.01f);
    card.SetActive(false);
    RunFor(1);
    EXPECT_GT(underItsCard.alpha, 0.99f);
}

}  // namespace
}  // namespace Zentara
