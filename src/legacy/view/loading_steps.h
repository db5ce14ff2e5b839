#pragma once

#include "core/records/prelude.h"
#include "engine/scene/object.h"

namespace Zentara {

enum class LoadingStep { Started, UnderWay, Done };

// Sets the status and the progress indicator of a legacy scene's loading panel; the last step also hides the panel.
void ShowLoadingStep(Object& loadingParent, LoadingStep step);

}  // namespace Zentara
