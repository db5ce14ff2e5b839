#pragma once

#include "core/records/prelude.h"
#include "engine/scene/signal.h"
#include "engine/space/camera.h"
#include "engine/space/screen_line.h"

namespace Zentara::TransitionScene::S1S2OLD {

// Shows, tap by tap, how small a sector is in the Orion arm. The cubes stand about its object, a unit to a sector.
class S1S2Transition : public Component {
public:
    static constexpr int LastIndex = 6;

    // 0 leaves the messages out.
    int s1s2TransitionVisible = 1;
    int current_index = 0;
    Ref<Camera> mainCamera;
    // It covers the screen, behind the interface; the lines become its children.
    Ref<Object> lineCanvas;
    // The Sun's cube, and the rows of length, width and height.
    std::vector<Ref<ScreenLine>> line;
    float transitionDuration = 2.5f;  // seconds of one zoom-out
    // `current_index` has been set.
    Signal<int> onIndex;

    void OnFingerUp();
    void NextMes();
    void clickSkipReplayIntroButton(bool alwaysSkip);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void ShowMessage() const;
    Task Transition();
    void Leave();
};

}  // namespace Zentara::TransitionScene::S1S2OLD
