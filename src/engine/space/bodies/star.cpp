/*
 * Draws the parts of stars and a black hole, each in one pass that sets its shader's values and
 * then fills a shell between two radii. The star's face and the black hole are laid over what is
 * behind them; the corona and the gas use the screen blend, which can only brighten it.
 */
#include "engine/space/bodies/star.h"

#include "engine/space/draw/drawing.h"

namespace Engine {

void StarSurface::Draw(const SpaceView& view) {
    const Texture& spots = PictureOr(material.GetTexture("_SunspotsTex"), Blank::Black);
    const Pass pass = Begin(view, "star.frag", Blend::Over);
    pass.Bind("uSpots", 1, spots);
    pass.shader.Set("uColor", Rgb(material.GetColor("_Color")));
    pass.shader.Set("uRimColor", Rgb(material.GetColor("_RimColor")));
    pass.shader.Set("uSpotColor", Rgb(material.GetColor("_SunspotsColor")));
    pass.shader.Set("uSpotStrength", material.GetFloat("_SunspotsStrength"));
    pass.shader.Set("uBoil", Vec4(material.GetFloat("_NoiseStrength"), material.GetFloat("_NoiseTile"),
                                  material.GetFloat("_NoiseBias"), material.GetFloat("_NoiseSpeed")));
    pass.DrawShell(0, 1);
}

void Corona::Draw(const SpaceView& view) {
    const Pass pass = Begin(view, "corona.frag", Blend::Screen);
    pass.shader.Set("uHorizon", Rgb(depth.horizonColor));
    pass.shader.Set("uInner", Rgb(depth.innerColor));
    pass.shader.Set("uOuter", Rgb(depth.outerColor));
    pass.shader.Set("uHeight", height);
    // Begins a little inside the star's surface at radius 1; the default height of 0.85 ends it at
    // 1.85.
    pass.DrawShell(0.9f, 1 + height);
}

void GasEnvelope::Draw(const SpaceView& view) {
    const Pass pass = Begin(view, "envelope.frag", Blend::Screen);
    // Only the gradient's two ends are read, so keys between them do not show.
    pass.shader.Set("uInner", Rgb(starColors.Evaluate(0)));
    pass.shader.Set("uOuter", Rgb(starColors.Evaluate(1)));
    pass.shader.Set("uRadius", radius);
    pass.DrawShell(0, radius);
}

void BlackHole::Draw(const SpaceView& view) {
    const Pass pass = Begin(view, "black_hole.frag", Blend::Over);
    pass.shader.Set("uHorizon", horizonRadius);
    // The disk's edge is passed in horizon radii, 1.75 / 0.15 or about 11.7 by default, so
    // horizonRadius must not be 0.
    pass.shader.Set("uDiskEdge", diskRadius / horizonRadius);
    pass.shader.Set("uHot", Rgb(hotColor));
    pass.shader.Set("uCool", Rgb(coolColor));
    pass.DrawShell(0, diskRadius);
}

}  // namespace Engine
