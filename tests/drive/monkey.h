#pragma once

#include "drive/driver.h"

namespace Zentara::Drive {

// Takes that many random actions, drawn from the app's seed, and checks now and then that the user can still leave.
// A failure names the step and the last actions before it.
void RunMonkey(Driver& driver, int steps);

}  // namespace Zentara::Drive
