/*
 * Runs a small world frame by frame and compares a log with the expected course of events:
 * component callbacks, destruction, tasks, event receivers and scene changes. Reporters and tasks
 * write to that log, and so do caught errors and failed scene loads, so an exact match also shows
 * that nothing unexpected was reported. Step and RunFor let the frames pass in which callbacks and
 * tasks proceed.
 */
#include "support/world_test.h"

#include <gmock/gmock.h>

#include "engine/scene/clock.h"
#include "engine/scene/events.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Reporter : Component {
    std::string tag;
    std::function<void()> eachFrame;
    void OnCreate() override { Log(tag + " create"); }
    void OnActivate() override { Log(tag + " on"); }
    void OnStart() override { Log(tag + " start"); }
    void OnFrame() override {
        Log(tag + " frame");
        // Comes last because the hook may destroy the reporter's own object, as one test does.
        if (eachFrame) eachFrame();
    }
    void OnLateFrame() override { Log(tag + " late"); }
    void OnDeactivate() override { Log(tag + " off"); }
};

Reporter& AddReporter(Object& parent, const std::string& tag) {
    // Holds the callbacks back until the function returns. OnCreate logs the tag, which is only
    // set after Add, so without the scope it would log an empty one.
    const BuildScope scope;
    auto& reporter = parent.AddChild(tag).Add<Reporter>();
    reporter.tag = tag;
    return reporter;
}

void BuildPair(Object& root) {
    AddReporter(root, "a");
    // The reporter's own scope has ended by now, yet "b on" must not appear in the log: loading a
    // scene delays activation until the whole scene is built.
    AddReporter(root, "b").Owner().SetActive(false);
}

struct SceneTest : WorldTest {
    SceneTest() : WorldTest({{"Empty", [](Object&) {}}, {"Pair", BuildPair}}) {}
    Component& NewOwner() { return world.Root().AddChild("Owner").Add<Component>(); }
};

// The line is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary would dangle after the first wait.
Task Say(std::string line, float delay) {
    co_await Seconds{delay};
    Log(line);
}

Task Fail() {
    // Puts the error into a later frame, outside the StartTask call that began the task.
    co_await NextFrame{};
    throw std::runtime_error("broken");
}

Task Nested() {
    Log("begin");
    co_await Say("inner", 0.5f);
    // The error passes through to this task and ends it too, so the next line is not reached.
    co_await Fail();
    Log("never");
}

TEST_F(SceneTest, CallbacksComeInOrderOnceTheSceneIsComplete) {
    world.LoadScene("Pair");
    Step();
    EXPECT_THAT(log, ElementsAre("a create", "b create", "a on", "a start", "a frame", "a late"));
    EXPECT_EQ(world.SceneIndex(), 1);

    log.clear();
    // Once b hangs below a, switching a off takes b along, parent first. As b is off again before
    // the frame, it gets neither a start nor a frame.
    world.Root().Child(1).SetParent(world.Root().Child(0));
    world.Root().Find("b")->SetActive(true);
    world.Root().Child(0).SetActive(false);
    Step();
    EXPECT_THAT(log, ElementsAre("b on", "a off", "b off"));
}

TEST_F(SceneTest, HandlesEmptyWhenTheirObjectGoes) {
    const Ref<Reporter> later = AddReporter(world.Root(), "later");
    const Ref<Reporter> itself = AddReporter(world.Root(), "itself");
    itself->eachFrame = [&] {
        // DestroyNow empties the handle before it returns, whereas the object given to Destroy
        // below is still there during this frame and gone after the step.
        itself->Owner().DestroyNow();
        EXPECT_FALSE(itself);
        EXPECT_TRUE(later);
    };
    later->Owner().Destroy();
    Step();
    EXPECT_THROW(later->Owner(), EmptyRefError);
    EXPECT_EQ(world.Root().ChildCount(), 0);
    EXPECT_THAT(log, testing::Not(testing::Contains("itself late")));
}

TEST_F(SceneTest, FindFollowsTheComponentsAsTheyComeAndGo) {
    Object& object = world.Root().AddChild("Object");
    EXPECT_EQ(object.Find<Reporter>(), nullptr);
    Reporter& reporter = object.Add<Reporter>();
    EXPECT_EQ(object.Find<Reporter>(), &reporter);
    // A lookup by base type finds the same component, so both answers must be forgotten on
    // removal, or the stale one would dangle.
    EXPECT_EQ(object.Find<Component>(), &reporter);
    reporter.Remove();
    EXPECT_EQ(object.Find<Reporter>(), nullptr);
    EXPECT_EQ(object.Find<Component>(), nullptr);
}

TEST_F(SceneTest, TransformsCompose) {
    Object& parent = world.Root().AddChild("Parent");
    parent.localPosition = {10, 0, 0};
    parent.localRotation = Euler(0, 90, 0);
    parent.localScale = Vec3(2);
    Object& child = parent.AddChild("Child");
    child.SetPosition({14, 0, 0});
    // The child lies 4 along x from its parent. The scale of 2 halves that to 2, and undoing the
    // quarter turn about y brings it onto z.
    EXPECT_LT(glm::distance(child.localPosition, Vec3(0, 0, 2)), 1e-5);
    EXPECT_LT(glm::distance(child.Position(), Vec3(child.Matrix()[3])), 1e-5);
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
}

TEST_F(SceneTest, TasksWaitOnTheScaledClockAndErrorsOnlyEndTheirTask) {
    // At half speed the inner wait of 0.5 s takes 1 s of running. After 0.9 s only 0.45 s have
    // counted; after 2.1 s it is 1.05 s, enough for the other task's whole second as well.
    Time().timeScale = 0.5f;
    const TaskHandle task = NewOwner().StartTask(Nested());
    NewOwner().StartTask(Say("other", 1));
    RunFor(0.9f);
    EXPECT_THAT(log, ElementsAre("begin"));
    RunFor(1.2f);
    EXPECT_THAT(log, ElementsAre("begin", "inner", "Caught error: broken", "other"));
    EXPECT_FALSE(task.IsRunning());
    // Reads the count and resets it, so the error provoked here does not stay on record.
    EXPECT_EQ(std::exchange(Caught().count, 0), 1);
}

TEST_F(SceneTest, TasksAndReceiversEndWithTheirOwner) {
    Component& owner = NewOwner();
    owner.StartTask(Say("destroyed", 0.1f));
    OnEvent("Ping").Connect(owner, [] { Log("dead receiver"); });
    owner.Owner().DestroyNow();
    RaiseEvent("Ping");
    NewOwner().StartTask(Say("stopped", 0.1f)).Stop();
    RunFor(1);

    NewOwner().StartTask(Say("old scene", 0.1f));
    // This receiver has no owner to end with, so the scene change itself must disconnect it.
    OnEvent("Ping").Connect([] { Log("old receiver"); });
    world.LoadScene("Empty");
    RunFor(1);
    RaiseEvent("Ping");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SceneTest, AnUnknownSceneLeavesTheCurrentOne) {
    const Ref<Component> survivor = NewOwner();
    world.LoadScene("Nowhere");
    Step();
    EXPECT_TRUE(survivor);
    EXPECT_THAT(log, ElementsAre("There is no scene named 'Nowhere'"));
}

}  // namespace
}  // namespace Engine
