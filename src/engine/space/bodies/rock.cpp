/*
 * Draws a rock as a unit shell, shaped by its seed.
 */
#include "engine/space/bodies/rock.h"

#include "engine/space/draw/drawing.h"

namespace Engine {

void Rock::Draw(const SpaceView& view) {
    const Texture& picture = PictureOr(relief, Blank::Grey);
    const Pass pass = Begin(view, "rock.frag", Blend::Over);
    pass.Bind("uRelief", 1, picture);
    pass.shader.Set("uColor", Rgb(color));
    // Seeds 97 apart look alike: 100 leaves 3, as seed 3 does, hence (5.1, 8.7, 12.9).
    pass.shader.Set("uSeed", Vec3(1.7f, 2.9f, 4.3f) * static_cast<float>(seed % 97));
    pass.DrawShell(0, 1);
}

void Rock::Prepare() {
    if (relief) relief->Prepare();
}

}  // namespace Engine
