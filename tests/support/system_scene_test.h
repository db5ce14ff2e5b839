#pragma once

#include "core/globals/scene_names.h"
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/scene/events.h"
#include "engine/ui/inspection.h"
#include "engine/ui/interface.h"
#include "scenes/system/system_scene.h"
#include "support/request_test.h"
#include "system/controller/scene3.h"
#include "system/pin/system_warp_pin.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {

// The real system scene, undrawn. Its server answers 404 until it is given a script, so the packed files stand in.
class SystemSceneTest : public RequestTest {
protected:
    SystemSceneTest() : RequestTest({{SceneName::System, BuildSystemScene}}) { Random() = RandomSource(1); }

    void Start() {
        if (!Saves().KeyExists("tutorial")) Saves().Save("tutorial", false);
        world.LoadScene(SceneName::System);
        RunFor(1.5f);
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
    void Ask(const std::string& system) {
        Saves().Save("SystemNameToGO", system);
        RaiseEvent("Trigger GetSystemInfo");
    }
    void Open(const std::string& system) {
        Ask(system);
        RunFor(1.5f);
    }
    void ShowSector() {
        Press("Sector");
        RunFor(1.5f);
    }

    template <class T>
    T& The() const { return *world.Root().FindInChildren<T>(); }
    SystemWarpPin& Pin() const { return The<SystemWarpPin>(); }
    static FloatingTarget& Target(const std::string& name) {
        for (FloatingTarget* target : FloatingTarget::Instances()) {
            if (target->warpName == name) return *target;
        }
        throw std::runtime_error("No target is named " + name);
    }
    Vec2 PointOf(const std::string& name) const { return Pin().ScreenPosition(Target(name)).value(); }
    static std::string Title() { return CommonGlobals::Instance().TitleText->GetText(); }
    static bool Shows(const std::string& text) {
        const auto labels = VisibleLabels();
        return std::any_of(labels.begin(), labels.end(), [&](const VisibleLabel& label) { return label.text == text; });
    }

    Interface interface;
};

}  // namespace Zentara::SectorScene::S3
