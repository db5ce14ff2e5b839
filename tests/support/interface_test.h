/*
 * Drives the interface by hand, one frame at a time, from finger and key events to a finished
 * layout. Gestures queue input and then step the world, so their effects can be checked as soon as
 * they return.
 */
#pragma once

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "support/world_test.h"

namespace Engine {

// A world with a canvas on a screen of 540 x 960, and a finger. Nothing is drawn.
class InterfaceTest : public WorldTest {
protected:
    InterfaceTest() {
        Screen() = {};
        Input() = {};
        canvas.Add<Canvas>();
    }

    // Input is handled before the world updates, and layout comes last, so that the next frame's
    // touches meet the boxes as they now stand.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.BeginFrame(FrameSeconds);
            Input().BeginFrame(FrameSeconds);
            interface.HandleInput();
            world.Update();
            interface.LayOut();
        }
    }
    // The added half rounds to the nearest frame, where the cast alone would drop one whenever the
    // division falls just short.
    void RunFor(float seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.5f)); }

    void Tap(Vec2 at) { Drag(at, at, 1); }
    // `rest` frames pass between the last move and the lift.
    void Drag(Vec2 from, Vec2 to, int frames = 10, int rest = 0) {
        Input().FingerDown(1, from);
        // A frame passes before each move, so the press is seen at its starting point first. The
        // last move lands exactly on the end, since frame / frames is 1.
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            Input().FingerMove(1, Lerp(from, to, static_cast<float>(frame) / frames));
        }
        Step(rest);
        Input().FingerUp(1);
        // Leaves time for the lift to be handled and for what it set off to be laid out.
        Step(2);
    }
    void Press(Key key) {
        Input().PressKey(key);
        Step();
    }

    static Object& AddBox(Object& parent, std::string name, Vec2 corner, Vec2 size) {
        return RectOf(parent.AddChild(std::move(name))).Place(Placement::At(Anchor::TopLeft, corner, size)).Owner();
    }

    Interface interface;
    Object& canvas = world.Root().AddChild("Canvas");
};

}  // namespace Engine
