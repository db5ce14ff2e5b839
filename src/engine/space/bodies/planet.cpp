/*
 * Draws a planet's ground and seas, and the deck of clouds above them, as separate shells with
 * their own shaders. Planet::Draw sets relief and finish from the material and the fields, then
 * leaves seas, ice and fissures to SetWater. That looks up the helper components afresh at each
 * draw, so a change to them shows in the next picture.
 */
#include "engine/space/bodies/planet.h"

#include <cmath>

#include "engine/space/bodies/ring.h"
#include "engine/space/draw/drawing.h"

namespace Engine {
namespace {

// Relief maps have their heights about one half.
float SeaHeight(float waterLevel, bool molten) {
    // A sea at -1 lies below heights of 0 to 1, so nothing is flooded. A level of 0.5 puts water
    // at 0.56 but lava at 0.445, so lava covers less of the same relief.
    if (waterLevel <= 0) return -1;
    return molten ? Lerp(0.37f, 0.52f, waterLevel) : Lerp(0.42f, 0.7f, waterLevel);
}

}  // namespace

void Planet::Draw(const SpaceView& view) {
    // This check also covers SetWater, which uses the material without testing it.
    if (!material) return;
    const Texture& albedo = PictureOr(material->GetTexture("_MainTex"), Blank::Grey);
    const Texture& bump = PictureOr(material->GetTexture("_BumpMap"), Blank::Grey);
    const Texture& height = PictureOr(material->GetTexture("_HeightMap"), Blank::Grey);
    const Texture& detail = PictureOr(material->GetTexture("_NormalMapR"), Blank::Grey);
    const RingShadow shadow(Owner());

    const Pass pass = Begin(view, "planet.frag", Blend::Over);
    pass.Bind("uAlbedo", 1, albedo);
    pass.Bind("uBump", 2, bump);
    pass.Bind("uHeight", 3, height);
    pass.Bind("uDetail", 4, detail);
    shadow.Apply(pass.shader, 5);
    const float relief = displaces ? displacement : 0;
    const float bumps = material->GetFloat("_BumpScale");
    // With a bump scale of 1 and a relief of 0.05 the first value is 1 + 0.05 * 14 = 1.7. It takes
    // the sign of the relief, so sunken heights are shaded the other way round. The second stops
    // growing at 0.4.
    pass.shader.Set("uRelief",
                    Vec3(std::copysign(bumps + std::abs(relief) * 14, relief), std::min(bumps, 1.0f) * 0.4f, relief));
    pass.shader.Set("uFinish", Vec3(material->GetFloat("_GlossMapScale"), material->GetFloat("_Smoothness"),
                                    material->GetFloat("_Metallic")));
    pass.shader.Set("uExposure", material->GetFloat("_Exposure"));
    SetWater(pass.shader);
    // Heights centred on one half move the surface by at most half the relief: 0.05 needs a shell
    // out to 1.025. The absolute value leaves the same room when the relief is negative.
    pass.DrawShell(0, 1 + std::abs(relief) / 2);
}

void Planet::SetWater(Shader& shader) const {
    const float emission = material->GetFloat("_WaterEmission");
    const bool molten = emission > 0;
    // Each step of sharpness halves the shore: 0 gives 0.006, 1 gives 0.003 and -1 gives 0.012.
    const float shore = 0.006f * std::exp2(-material->GetFloat("_WaterSharpness"));
    shader.Set("uWater", Vec4(SeaHeight(waterLevel, molten), material->GetFloat("_WaterSmoothness"), emission, shore));
    shader.Set("uPaintedSeas", waterLevel > 0 ? material->GetFloat("_PaintedSeas") : 0);

    const WaterGradient* colors = Owner().Find<WaterGradient>();
    shader.Set("uShallow", Rgb(colors ? colors->shallow : Colors::Grey));
    shader.Set("uDeep", Rgb(colors ? colors->deep : Colors::Grey));
    const WaterTexture* waves = Owner().Find<WaterTexture>();
    shader.Set("uWaves", waves ? waves->strength : 0);

    const SurfaceLayer* skin = Owner().FindInChildren<SurfaceLayer>();
    // An inactive layer counts as none. An active one brings ice caps or fissures, never both:
    // without emission the fissures are 0, and molten seas rule out the ice.
    const bool layered = skin && skin->IsActive();
    shader.Set("uIceCaps", layered && !molten ? 1.0f : 0.0f);
    shader.Set("uFissures", layered ? emission * 5 : 0);
}

void Planet::Prepare() {
    if (material) material->PrepareTextures();
}

void CloudSphere::Draw(const SpaceView& view) {
    const Texture& picture = PictureOr(texture, Blank::Black);
    const Pass pass = Begin(view, "clouds.frag", Blend::Over);
    pass.Bind("uMap", 1, picture);
    pass.shader.Set("uColor", color);
    pass.shader.Set("uRadius", radius);
    pass.DrawShell(0, radius);
}

void CloudSphere::Prepare() {
    if (texture) texture->Prepare();
}

}  // namespace Engine
