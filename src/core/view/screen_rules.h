#pragma once

namespace Zentara {

// Portrait is always allowed; the other ways only while the device's auto-rotate setting is on.
void InitLandscapeSupport();

}  // namespace Zentara
