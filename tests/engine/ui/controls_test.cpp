/*
 * Drives the interface controls through simulated fingers, typed text, keys and time, then checks
 * which callbacks ran and in what order. Handlers connected by the tests append to one shared
 * list, so a single ElementsAre shows both the order of the calls and that nothing else was
 * called. Input is queued first and takes effect when frames are stepped, which is why raw finger
 * calls are followed by Step.
 */
#include <gmock/gmock.h>

#include "engine/scene/events.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/popup.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/interface_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public InterfaceTest {
protected:
    // Boxes are 100 x 100 and by default share the same corner, so a button added later covers the
    // earlier ones. The label's text is the name plus " text", which lets a test look up the
    // button or its label separately.
    Button& AddButton(Object& parent, const std::string& name, Vec2 corner = {}) {
        Button& button = AddBox(parent, name, corner, {100, 100}).Add<Button>();
        button.Owner().AddChild("Text").Add<Text>().SetText(name + " text");
        button.onClick.Connect([this, name] { happened.push_back(name); });
        return button;
    }

    // Holds callbacks in the order they ran; it is not cleared within a test, so later
    // expectations repeat the earlier entries.
    std::vector<std::string> happened;
};

// Two taps and a drag leave one entry. The drag lifts at x = 300, outside the button, and the
// second tap lands on a locked button that still covers the one below.
TEST_F(ControlsTest, OnlyTheTopmostUsableControlIsClickedAndOnlyWhereTheFingerLifts) {
    AddButton(canvas, "Below");
    Button& above = AddButton(canvas, "Above");
    CanvasGroup& group = above.Owner().Add<CanvasGroup>();
    Tap({50, 50});
    Drag({50, 50}, {300, 50});
    above.interactable = false;
    Tap({50, 50});
    // Neither has a touch point: the upper button is locked and the lower one is covered by it.
    EXPECT_EQ(FindTouchPoint("Above"), std::nullopt);
    EXPECT_EQ(FindTouchPoint("Below text"), std::nullopt);
    EXPECT_THAT(happened, ElementsAre("Above"));

    // Once the group lets touches through, the same spot reaches the lower button although the
    // upper one is still drawn.
    group.blocksTouches = false;
    Tap(FindTouchPoint("Below text").value());
    EXPECT_THAT(happened, ElementsAre("Above", "Below"));
    // An alpha of 0 takes the upper label out of the visible ones and leaves the other.
    group.alpha = 0;
    ASSERT_EQ(VisibleLabels().size(), 1u);
    EXPECT_EQ(VisibleLabels()[0].text, "Below text");
}

// Claiming tells the rest of the program that the interface has taken a finger. Finger 2 lies
// beside the button, and finger 3 lies on it but is pressed with the extra true argument, so both
// stay unclaimed. A button does not claim the wheel either.
TEST_F(ControlsTest, ClaimsOnlyRealFingersOnTheInterface) {
    AddButton(canvas, "Button");
    Input().FingerDown(1, {50, 50});
    Input().FingerDown(2, {300, 300});
    Input().FingerDown(3, {60, 60}, true);
    Input().TurnWheel({50, 50}, 1);
    Step();
    std::vector<bool> claimed;
    for (const Finger& finger : Input().fingers) claimed.push_back(finger.claimed);
    EXPECT_THAT(claimed, ElementsAre(true, false, false));
    EXPECT_FALSE(Input().wheel->claimed);
}

TEST_F(ControlsTest, AControlMayBeDestroyedUnderTheFingerOrByItsOwnClick) {
    Button& own = AddButton(canvas, "Own");
    // Connected after the handler that records the name, so the name is recorded before the object
    // is destroyed in the middle of its own click.
    own.onClick.Connect(own.Owner(), &Object::DestroyNow);
    Tap({50, 50});

    Button& other = AddButton(canvas, "Other");
    Input().FingerDown(1, {50, 50});
    Step();
    // The finger is still down on this button. The later move and lift must neither reach the
    // destroyed object nor count as a click.
    other.Owner().DestroyNow();
    Input().FingerMove(1, {80, 50});
    Input().FingerUp(1);
    Step(3);
    EXPECT_THAT(happened, ElementsAre("Own"));
}

// Toggle a spans x 0 to 100 and b spans 100 to 200. The taps at 50, 150 and 150 give +a, then -a
// and +b, then nothing, because the group refuses to switch its last toggle off until
// allowSwitchOff is set.
TEST_F(ControlsTest, AGroupSwitchesTheOldToggleOffBeforeTheNewOneOn) {
    ToggleGroup& group = canvas.Add<ToggleGroup>();
    for (const std::string name : {"a", "b"}) {
        Toggle& toggle = AddBox(canvas, name, {name == "a" ? 0 : 100, 0}, {100, 100}).Add<Toggle>();
        toggle.JoinGroup(group);
        toggle.onSwitchedOn.Connect([this, name] { happened.push_back("+" + name); });
        toggle.onSwitchedOff.Connect([this, name] { happened.push_back("-" + name); });
    }
    for (const float x : {50, 150, 150}) Tap({x, 50});
    EXPECT_THAT(happened, ElementsAre("+a", "-a", "+b"));
    group.allowSwitchOff = true;
    Tap({150, 50});
    EXPECT_FALSE(group.AnyOn());
}

// The track runs from x = 100 to 300 for values 0 to 10. A tap at 163 is (163 - 100) / 200 * 10 =
// 3.15, which becomes 3 in whole steps. A drag that ends beyond the track, to the right and below,
// is held at 10.
TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRangeUnlessLocked) {
    Object& track = AddBox(canvas, "Slider", {100, 0}, {200, 50});
    Slider& slider = track.Add<Slider>();
    slider.punchScale = false;
    slider.SetParts(RectOf(track), RectOf(track.AddChild("Fill")), RectOf(track.AddChild("Handle")));
    slider.SetRange(0, 10, true);
    Tap({163, 25});
    EXPECT_EQ(slider.Value(), 3);
    Drag({160, 25}, {500, 90});
    EXPECT_EQ(slider.Value(), 10);
    slider.interactable = false;
    // Unlocked, this drag would end at the track's left edge and give 0.
    Drag({250, 25}, {100, 25});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndGivesUpTheKeyboard) {
    Object& object = AddBox(canvas, "Field", {}, {200, 50});
    InputField& field = object.Add<InputField>();
    field.SetParts(object.AddChild("Typed").Add<Text>(), object.AddChild("Hint").Add<Text>());
    field.characterLimit = 5;
    Tap({100, 25});
    Input().TypeText("αé\n星");
    // The line break is dropped, leaving three characters. Left and Backspace remove the é whole,
    // and Backspace at the start does nothing.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace}) Press(key);
    // Two characters remain and the limit is 5, so just 1, 2 and 3 fit in front. Delete then
    // removes the α, and Delete at the end does nothing.
    Input().TypeText("12345");
    for (const Key key : {Key::Delete, Key::End, Key::Delete}) Press(key);
    EXPECT_EQ(field.GetText(), "123星");

    // A tap outside the field takes its focus away, so the typed x goes nowhere.
    Tap({400, 400});
    Input().TypeText("x");
    Step();
    EXPECT_EQ(field.GetText(), "123星");
    field.Focus();
    // A View added above the focused field, without being shown, makes it give up the keyboard by
    // the next step.
    canvas.Add<View>();
    Step();
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(ControlsTest, BackHidesViewsLastShownFirstAndThenRaisesItsEvent) {
    OnEvent(BackEvent).Connect([this] { happened.push_back("event"); });
    for (const std::string name : {"A", "B", "Hud"}) {
        View& view = canvas.AddChild(name).Add<View>();
        view.hideOnBack = name != "Hud";
        view.onHide.Connect([this, name] { happened.push_back(name); });
    }
    // Shown in another order than created, so that the order of hiding can only come from the
    // showing. The Hud is shown last but is passed over because its hideOnBack is false; the third
    // press finds nothing to hide and raises the event.
    for (const char* name : {"B", "A", "Hud"}) View::Named(name).Show();
    for (int i = 0; i < 3; ++i) Press(Key::Back);
    EXPECT_THAT(happened, ElementsAre("A", "B", "event"));
}

TEST_F(ControlsTest, APopupOutlivesTheTapThatOpenedItAndIsDestroyedOnceHidden) {
    // A Ref turns empty when its object is destroyed, which is how the test sees that the popup is
    // gone and not merely hidden.
    Ref<Popup> popup = canvas.AddChild("Popup").Add<Popup>();
    popup->hideOnClickAnywhere = true;
    AddButton(canvas, "Open").onClick.Connect(*popup, &View::Show);
    Tap({50, 50});
    // Ten seconds also show that a popup without autoHide stays until it is tapped away.
    RunFor(10);
    ASSERT_TRUE(popup && popup->IsShown());
    Tap({400, 400});
    RunFor(0.5f);
    EXPECT_FALSE(popup);

    popup = canvas.AddChild("Toast").Add<Popup>();
    popup->autoHide = true;
    popup->Show();
    // Looks 0.1 s before the delay runs out, then 0.4 s after it, which leaves time for hiding and
    // destruction.
    RunFor(popup->autoHideDelay - 0.1f);
    EXPECT_TRUE(popup->IsShown());
    RunFor(0.5f);
    EXPECT_FALSE(popup);
}

TEST_F(ControlsTest, APopupRaisedWhileAQuestionIsOpenWaitsUntilItIsAnswered) {
    // A popup that any tap can hide counts as a notice; one that cannot be tapped away counts as a
    // question and holds back those queued after it.
    const auto add = [this](const std::string& name, bool asks) -> Ref<Popup> {
        Popup& popup = canvas.AddChild(name).Add<Popup>();
        popup.hideOnClickAnywhere = !asks;
        return popup;
    };
    const Ref<Popup> notice = add("Notice", false), question = add("Question", true);
    const Ref<Popup> late = add("Late", false), dropped = add("Dropped", false);
    // A notice asks nothing, so it holds no question back.
    notice->ShowInTurn();
    question->ShowInTurn();
    late->ShowInTurn();
    dropped->ShowInTurn();
    // Withdrawn while it waits, the popup is destroyed without having its turn.
    dropped->Withdraw();
    RunFor(1);
    EXPECT_TRUE(notice->IsShown() && question->IsShown());
    EXPECT_FALSE(late->IsShown());
    EXPECT_FALSE(dropped);

    // Going back answers the question, and its end lets the next in line appear.
    GoBack();
    RunFor(1);
    EXPECT_FALSE(question);
    EXPECT_TRUE(late->IsShown());
}

}  // namespace
}  // namespace Engine
