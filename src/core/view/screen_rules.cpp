/*
 * Reads the auto-rotate setting once per call, so a later change needs another call.
 */
#include "core/view/screen_rules.h"

#include "engine/device/device.h"

namespace Zentara {

void InitLandscapeSupport() {
    using Engine::Orientation;
    Engine::AllowOrientation(Engine::Device().autoRotateOn ? Orientation::AutoRotation : Orientation::Portrait);
}

}  // namespace Zentara
