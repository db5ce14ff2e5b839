/*
 * Draws a giant's disk from its map and moves its winds along. OnFrame advances the phase of the
 * flow by the clock, and Draw passes the current phase to the shader.
 */
#include "engine/space/bodies/gas_giant.h"

#include <cmath>

#include "engine/scene/clock.h"
#include "engine/space/bodies/ring.h"
#include "engine/space/draw/drawing.h"

namespace Engine {

void GasGiant::Draw(const SpaceView& view) {
    const Texture& picture = PictureOr(mainTexture, Blank::Grey);
    // The search starts from the parent, since the ring stands beside this object and not below
    // it.
    const RingShadow shadow(*Owner().Parent());
    const Pass pass = Begin(view, "giant.frag", Blend::Over);
    pass.Bind("uMap", 1, picture);
    shadow.Apply(pass.shader, 2);
    pass.shader.Set("uColor", Rgb(color));
    pass.shader.Set("uBrightness", brightness);
    pass.shader.Set("uAmbient", Rgb(ambientColor));
    pass.shader.Set("uFlow", Vec2(flowStrength, flowPhase_));
    pass.DrawShell(0, 1);
}

void GasGiant::Prepare() {
    if (mainTexture) mainTexture->Prepare();
}

void GasGiant::OnFrame() {
    constexpr float CyclesPerSecondAtSpeedOne = 0.025f;
    // At a speed of 5 the phase gains 0.125 a second, a full cycle in 8 seconds. fmod keeps the
    // sign, so a negative speed runs the phase from 0 towards -1.
    flowPhase_ = std::fmod(flowPhase_ + flowSpeed * CyclesPerSecondAtSpeedOne * Time().delta, 1.0f);
}

}  // namespace Engine
