/*
 * Runs real scenes frame by frame against the scripted server and offers the questions a test asks
 * of the screen. Controls are found by name and tapped where a finger could reach them, so a press
 * takes the same route as a user's touch. Labels, targets and misplaced names are read from the
 * live world at each call, and reflect the last frame that ran.
 */
#pragma once

#include <fmt/core.h>

#include "core/globals/common_globals.h"
#include "core/view/pin_text.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/interface.h"
#include "support/request_test.h"

namespace Zentara {

// The default screen, and the same turned to landscape.
inline constexpr ScreenState BothOrientations[] = {{540, 960}, {960, 540}};

// Real scenes with a working interface, undrawn.
class SceneTest : public RequestTest {
protected:
    explicit SceneTest(std::vector<SceneDefinition> scenes) : RequestTest(std::move(scenes)) {
        // A fixed seed makes each test draw the same random numbers on every run.
        Random() = RandomSource(1);
    }

    // Keep this order: input acts on the layout of the frame before, and the update's changes are
    // laid out before anything is measured.
    void Frame() {
        world.BeginFrame(FrameSeconds);
        Input().BeginFrame(FrameSeconds);
        interface.HandleInput();
        world.Update();
        interface.LayOut();
    }
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += FrameSeconds) {
            // Gives calls under way up to a second of real time before each frame, so that a slow
            // reply does not depend on how fast the frames run.
            WaitForHttpCalls(std::chrono::seconds(1));
            Frame();
        }
    }
    // The frame between down and up lets the interface see the finger held before it lifts.
    void Tap(Vec2 point) {
        Input().FingerDown(1, point);
        Frame();
        Input().FingerUp(1);
        Frame();
    }
    void Press(std::string_view control) {
        const auto point = FindTouchPoint(control);
        // A failed assertion leaves only this function: the test goes on, without the tap.
        ASSERT_TRUE(point) << control;
        Tap(*point);
    }

    // The scene must hold a T, since the result of the search is used unchecked.
    template <class T>
    T& The() const {
        return *world.Root().FindInChildren<T>();
    }
    // Takes the first target of that name, so names should be unique where it matters which one is
    // meant.
    static FloatingTarget& Target(const std::string& name) {
        for (FloatingTarget* target : FloatingTarget::Instances()) {
            if (target->warpName == name) return *target;
        }
        throw std::runtime_error("No target is named " + name);
    }
    static std::string Title() { return CommonGlobals::Instance().TitleText->GetText(); }
    // The whole text must match, not a part of it.
    static bool Shows(const std::string& text) {
        const auto labels = VisibleLabels();
        return std::any_of(labels.begin(), labels.end(), [&](const VisibleLabel& label) { return label.text == text; });
    }

    // The names on show that stand above the title's line, or on a control or a text of the interface, such as the
    // card of their own pick. Whether names cover each other is the crowd's to say.
    std::vector<std::string> MisplacedNames() const {
        // The lower edge of the title's parent. Screen y grows downwards, so with the line at 100
        // a name whose top is at 90 stands above it.
        const float titleLine = RectOf(*CommonGlobals::Instance().TitleText->Owner().Parent()).ScreenRect().max.y;
        std::vector<PinText*> names;
        for (PinText* label : world.Root().FindAll<PinText>())
            if (label->Owner().IsActiveInHierarchy() && label->title) names.push_back(label);
        // Names are themselves among the visible labels and controls, and would otherwise count as
        // covering themselves. A rectangle whose corner lies within 2 units of a name's corner is
        // taken for that name.
        const auto isName = [&](const Rect& shown) {
            return std::ranges::any_of(names, [&](PinText* name) {
                return glm::distance(RectOf(*name->title).ScreenRect().min, shown.min) < 2;
            });
        };
        std::vector<std::string> misplaced;
        for (PinText* label : names) {
            // Faded names are not judged, but they stay in the list so that they are still
            // recognised as names.
            if (label->alpha < 0.5f) continue;
            const Rect rect = RectOf(*label->title).ScreenRect();
            std::string under = rect.min.y < titleLine ? "the title's line" : "";
            // Later finds replace earlier ones, so each name is reported once, with the last thing
            // found in its way.
            for (const VisibleControl& control : VisibleControls())
                if (!isName(control.rect) && control.rect.Overlaps(rect)) under = control.name;
            for (const VisibleLabel& shown : VisibleLabels())
                if (!isName(shown.rect) && shown.rect.Overlaps(rect)) under = shown.text;
            for (CanvasGroup* card : world.Root().FindAll<CanvasGroup>()) {
                const bool shown =
                    card->Owner().name == "Card" && card->Owner().IsActiveInHierarchy() && card->alpha > 0.5f;
                if (shown && RectOf(card->Owner()).ScreenRect().Overlaps(rect)) under = "the card";
            }
            if (!under.empty())
                misplaced.push_back(fmt::format("{} above or under {}", label->title->GetText(), under));
        }
        return misplaced;
    }

    Interface interface;
};

}  // namespace Zentara
