#pragma once

#include "core/view/loading_bar.h"
#include "engine/ui/text.h"

namespace Zentara::Scenes {

// Covers a scene while it loads. `panel` is what its controller calls the loading parent.
struct LoadingScreen {
    Object& panel;
    SliderRunTo1& bar;
    Text& tip;
};

LoadingScreen AddLoadingScreen(Object& root);

}  // namespace Zentara::Scenes
