#pragma once

#include "core/records/prelude.h"
#include "engine/ui/graphic.h"

namespace Zentara {

// The children of a loading panel that code addresses by position.
namespace LoadingPanel {
inline constexpr int StatusLabel = 1;
}

// Shows an entry of the scene's OtherStrings as the panel's status.
void ShowLoadingStatus(const Object& loadingParent, int otherString);

// Runs the loading bar from 0 up to a target.
class SliderRunTo1 : public Component {
public:
    Ref<ProgressBar> slider;
    float speed = 0.5f;   // a second
    float value = 0.33f;  // the target
    float time = 0;       // the value shown
    bool b = true;        // running

    void RunTo(float target);

protected:
    void OnFrame() override;
};

}  // namespace Zentara
