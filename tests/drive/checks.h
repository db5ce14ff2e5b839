#pragma once

#include <string>

#include "drive/driver.h"

// Commands that judge or measure the app as a whole. The first three throw when it falls short.
namespace Zentara::Drive {

// The loading ends within one request deadline of its start, and a few seconds of its own.
void AwaitLoading(Driver& driver);
// Loading ends, and the back key leads out to the exit prompt, which can then be cancelled.
void RequireWayOut(Driver& driver);
// Whatever the save file holds of the server's data is the real thing.
void RequireSoundCache();

// "heap_mb=… resident_mb=… peak_mb=…"
std::string MemoryUse();

}  // namespace Zentara::Drive
