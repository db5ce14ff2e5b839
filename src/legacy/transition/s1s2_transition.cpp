/*
 * Runs a short introduction in which each lifted finger advances current_index from 0 to
 * LastIndex, and one more leaves for the sector. The index decides everything: which popup
 * appears, whether the camera zooms out and which rows of cubes are visible. OnStart builds all
 * the rows at once, and OnLateFrame then shows or destroys them to match the index.
 */
#include "legacy/transition/s1s2_transition.h"

#include "core/globals/common_globals.h"
#include "core/globals/scene_names.h"
#include "core/languages/languages.h"
#include "core/shell/popup_text.h"
#include "engine/base/log.h"
#include "engine/device/input.h"
#include "engine/scene/clock.h"
#include "engine/store/saves.h"

namespace Zentara::TransitionScene::S1S2OLD {
namespace {

// Steps 1 to 4 each move the camera back by ZoomStep, 1600 units in all. Step 5 brings the last
// message without a zoom, and step 6 has neither.
constexpr int LastZoom = 4, LastMessage = 5;
constexpr float ZoomStep = 400;

// Cubes on both sides of the origin. The one without reach is the cube at the origin itself.
struct CubeRow {
    const char* name;
    Vec3 axis;
    int reach;
    float width;
    Color color;
};

constexpr CubeRow Rows[] = {
    {"Cube (0,0,0)", {0, 0, 0}, 0, 4, Colors::Yellow},
    {"Cube Length", {1, 0, 0}, 155, 2, Colors::Green},
    {"Cube Width", {0, 0, 1}, 55, 2, Colors::Green},
    {"Cube Height", {0, 1, 0}, 30, 2, Colors::Green},
};

ScreenLine& AddLine(Object& canvas, Object& origin, const CubeRow& row) {
    auto& line = canvas.AddChild(row.name).Add<ScreenLine>();
    // Each behind the one before, so that the Sun's cube stays on top.
    line.Owner().SetSiblingIndex(0);
    line.drawTransform = origin;
    line.width = row.width;
    line.color = row.color;
    // A row with reach 155 needs 310 cubes, as the origin is left to the yellow cube. That cube
    // has reach 0, and the maximum gives it its one place.
    line.points.resize(std::max(1, 2 * row.reach) * ScreenLine::PointsPerCube);
    int count = 0;
    for (int step = -row.reach; step <= row.reach; ++step) {
        // `count` advances only when a cube is made, so skipping the origin leaves no gap among
        // the points.
        if (step != 0 || row.reach == 0)
            line.MakeCube(row.axis * static_cast<float>(step), 1, count++ * ScreenLine::PointsPerCube);
    }
    return line;
}

}  // namespace

void S1S2Transition::OnStart() {
    Languages::RestoreStoredTexts();
    // On a first visit the scene has no translation of its own yet, but the galaxy's table is the same.
    auto& table = CommonGlobals::Instance().OtherStrings;
    // The stored table is adopted only if it has as many entries as the present one, so that every
    // index valid before stays valid.
    if (auto stored = Saves().Load("OtherStrings0", table); stored.size() == table.size()) table = std::move(stored);

    // Starting at the last step shows no popup, and the first tap leaves the scene.
    if (s1s2TransitionVisible == 0) current_index = LastIndex;
    ShowMessage();
    for (const CubeRow& row : Rows) line.emplace_back(AddLine(*lineCanvas, Owner(), row));
    onIndex(current_index);
}

void S1S2Transition::OnFrame() {
    // Fingers count one by one: two lifted in the same frame advance two steps.
    for (const Finger& finger : Input().fingers) {
        if (finger.wentUp && !finger.synthetic) OnFingerUp();
    }
}

void S1S2Transition::OnFingerUp() {
    NextMes();
    ShowMessage();
}

void S1S2Transition::NextMes() {
    if (current_index == LastIndex) return Leave();
    if (++current_index <= LastZoom) StartTask(Transition());
    onIndex(current_index);
}

void S1S2Transition::ShowMessage() const {
    if (current_index <= LastMessage) PopupText::CreatePopup("TransitionOLD" + std::to_string(current_index));
}

Task S1S2Transition::Transition() {
    Object& eye = mainCamera->Owner();
    const Vec3 start = eye.localPosition, target = start - Vec3(0, 0, ZoomStep);
    for (float t = 0; t < 1;) {
        // The step is a share of the whole duration. At 0.02 s a frame and normal time scale it is
        // 0.008, so a zoom of 2.5 s takes about 125 frames. A time scale of 0 holds the zoom where
        // it is.
        t += Time().delta * Time().timeScale / transitionDuration;
        eye.localPosition = Lerp(start, target, t);
        co_await NextFrame{};
    }
}

void S1S2Transition::OnLateFrame() {
    if (current_index > LastZoom) {
        // The exchange empties the list, so later frames find nothing left to destroy and the loop
        // below has no rows.
        for (const Ref<ScreenLine>& row : std::exchange(line, {})) {
            if (row) row->Owner().Destroy();
        }
    }
    for (int i = 0; i < std::ssize(line); ++i) {
        if (line[i]) {
            // Row i appears at step i: the yellow cube at 0, then length, width and height at 1, 2
            // and 3.
            line[i]->Owner().SetActive(i <= current_index);
        } else if (i <= current_index) {
            Log("Can't access Vector!");
        }
    }
}

void S1S2Transition::clickSkipReplayIntroButton(bool alwaysSkip) {
    // Skipping for good stores false, over any earlier choice. An ordinary skip stores true only
    // when nothing is stored, so it cannot undo a choice already made.
    if (alwaysSkip || !Saves().KeyExists("transition")) Saves().Save("transition", !alwaysSkip);
    Leave();
}

void S1S2Transition::Leave() {
    StopAllTasks();
    World::Get().LoadScene(SceneName::LegacySector);
}

}  // namespace Zentara::TransitionScene::S1S2OLD
