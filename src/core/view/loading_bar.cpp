/*
 * Moves the bar until it passes the target: by default 0.33 at 0.5 a second, about 0.66 seconds.
 */
#include "core/view/loading_bar.h"

#include "core/globals/common_globals.h"
#include "engine/scene/clock.h"

namespace Zentara {

void ShowLoadingStatus(const Object& loadingParent, int otherString) {
    loadingParent.Child(LoadingPanel::StatusLabel).Get<Text>().SetText(CommonGlobals::Other(otherString));
}

void SliderRunTo1::RunTo(float target) {
    value = target;
    b = true;
}

void SliderRunTo1::OnFrame() {
    if (!b) return;
    time += Time().delta * speed;
    slider->SetValue(time);
    if (time <= value) return;
    b = false;
    // The next run starts from 0; until then the slider keeps its value.
    time = 0;
}

}  // namespace Zentara
