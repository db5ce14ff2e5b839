#pragma once

// For the engine's own source files; no header includes this one.
#include <epoxy/gl.h>

namespace Engine {

// False before there is a context and once the process is ending, when resources need no deleting.
bool IsGlAlive();
void MarkGlAlive();

// A renderer that rasterises on the processor starts filling pixels only once the commands are handed over, and
// meanwhile the thread that issues them waits. Handing over a fill that covers much of the screen at once lets that
// fill run beside the rest of the frame's preparation. A tiling GPU would pay for the split pass, so elsewhere this
// does nothing. `screenShare` is the part of the screen that the last draw covered.
void HandOverLargeFill(float screenShare);
// Hands over what is drawn so far, on a renderer that rasterises on the processor.
void HandOverToRasteriser();

}  // namespace Engine
