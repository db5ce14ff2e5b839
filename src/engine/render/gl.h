#pragma once

// For the engine's own source files; no header includes this one.
#include <epoxy/gl.h>

namespace Engine {

// False before there is a context and once the process is ending, when resources need no deleting.
bool IsGlAlive();
void MarkGlAlive();

}  // namespace Engine
