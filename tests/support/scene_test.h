#pragma once

#include "core/globals/common_globals.h"
#include "engine/device/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/interface.h"
#include "support/request_test.h"

namespace Zentara {

// Real scenes with a working interface, undrawn.
class SceneTest : public RequestTest {
protected:
    explicit SceneTest(std::vector<SceneDefinition> scenes) : RequestTest(std::move(scenes)) {
        Random() = RandomSource(1);
    }

    void Frame() {
        world.BeginFrame(FrameSeconds);
        Input().BeginFrame(FrameSeconds);
        interface.HandleInput();
        world.Update();
        interface.LayOut();
    }
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += FrameSeconds) {
            WaitForHttpCalls(std::chrono::seconds(1));
            Frame();
        }
    }
    void Tap(Vec2 point) {
        Input().FingerDown(1, point);
        Frame();
        Input().FingerUp(1);
        Frame();
    }
    void Press(std::string_view control) {
        const auto point = FindTouchPoint(control);
        ASSERT_TRUE(point) << control;
        Tap(*point);
    }

    template <class T>
    T& The() const {
        return *world.Root().FindInChildren<T>();
    }
    static FloatingTarget& Target(const std::string& name) {
        for (FloatingTarget* target : FloatingTarget::Instances()) {
            if (target->warpName == name) return *target;
        }
        throw std::runtime_error("No target is named " + name);
    }
    static std::string Title() { return CommonGlobals::Instance().TitleText->GetText(); }
    static bool Shows(const std::string& text) {
        const auto labels = VisibleLabels();
        return std::any_of(labels.begin(), labels.end(), [&](const VisibleLabel& label) { return label.text == text; });
    }

    Interface interface;
};

}  // namespace Zentara
