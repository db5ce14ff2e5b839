/*
 * Colours a star's surface, corona and prominences, and swings the prominences' radii in and out.
 * StellarObject assigns the base material first, SetSpots then sets noise, rim and spots for the
 * star's kind, and WarmYellow last overwrites some of these for pure yellow stars, so the order of
 * the three decides the result. The pulse runs by itself each frame and touches the prominences'
 * radii alone, not their colours.
 */
#include "system/builder/star_surface.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "system/builder/draws.h"

namespace Zentara {
namespace {

// Hue comes back as a share of a full turn, not in degrees: yellow (1, 1, 0) gives 1 / 6, about
// 0.167. A red with more blue than green starts out negative and wraps: (1, 0, 0.5) gives -0.5,
// then 5.5 / 6. Greys and black leave early, before either division by zero.
Vec3 ToHsv(Color c) {
    const float most = std::max({c.r, c.g, c.b}), range = most - std::min({c.r, c.g, c.b});
    if (range == 0) return {0, 0, most};
    const float sixths = most == c.r   ? (c.g - c.b) / range
                         : most == c.g ? 2 + (c.b - c.r) / range
                                       : 4 + (c.r - c.g) / range;
    return {(sixths < 0 ? sixths + 6 : sixths) / 6, range / most, most};
}

// Red stars get an orange rim and blue ones a cyan one.
Color HorizonColor(Color color) {
    const Vec3 hsv = ToHsv(color);
    // Rounded up, so a hue of 0.055 counts as 6 and turns orange, while 0.065 counts as 7 and
    // stays. A grey has hue 0 and takes the orange branch too, but its zero saturation keeps it
    // grey.
    const float hundredths = std::ceil(100 * hsv.x);
    if (hundredths <= 6) return Color::FromHsv(35 / 360.0f, hsv.y, hsv.z);
    if (hundredths >= 52 && hundredths <= 70) return Color::FromHsv(hsv.x - 0.08f, hsv.y, hsv.z);
    return color;
}

void SetNoise(BodyMaterial& surface, float strength, int tile, float bias) {
    surface.SetFloat("_NoiseStrength", strength);
    surface.SetFloat("_NoiseTile", tile);
    surface.SetFloat("_NoiseBias", bias);
}

}  // namespace

void CopyMaterial::StellarObject(Color color, const std::string& type) {
    // Turned about the axis it spins on alone, so that its spots keep to their belts either side of its equator.
    Owner().localRotation = Euler(0, Random().Range(0.0f, 360.0f), 0);
    BodyMaterial& surface = Owner().Get<StarSurface>().material;
    // Replaces the whole material, so it has to come before every parameter set below.
    surface = mat;
    surface.SetColor("_Color", (color * 0.8f).WithAlpha(1));
    SetSpots(surface, color, type);
    corona->depth.outerColor = corona->depth.innerColor = Prominence1->color = Prominence2->color = color;
    corona->depth.horizonColor = HorizonColor(color);
    const Vec3 hsv = ToHsv(color);
    if (hsv.x >= 0.16f && hsv.x <= 0.17f && hsv.z == 1) WarmYellow(surface, hsv, type);
}

void CopyMaterial::SetSpots(BodyMaterial& surface, Color color, const std::string& type) const {
    RandomSource& random = Random();
    if (type == "Sun" || type == "Inverse" || type == "L") {
        // The body goes dark and the star's colour moves to the spots, whose strength is negative
        // here.
        if (type != "L") surface.SetColor("_Color", Colors::Black);
        surface.SetColor("_RimColor", Colors::Black);
        surface.SetColor("_SunspotsColor", color);
        SetNoise(surface, 0.3f, 50, 0.71f);
        surface.SetFloat("_SunspotsStrength", random.Range(-1.75f, -1.0f));
        surface.SetTexture("_SunspotsTex", type == "L"     ? nullptr
                                           : type == "Sun" ? InverseTextures.at(1)
                                                           : PickOf(InverseTextures));
        return;
    }
    const bool variable = type == "Variable";
    const float strength = random.Range(0.1f, 0.7f);
    const int tile = variable ? random.Range(20, 100) : random.Range(15, 30);
    SetNoise(surface, strength, tile, random.Range(0.1f, 0.9f));
    surface.SetColor("_RimColor", color);
    surface.SetFloat("_NoiseSpeed", random.Range(4, 11));
    surface.SetFloat("_SunspotsStrength", variable ? random.Range(1.2f, 1.8f) : random.Range(0.2f, 1.1f));
    surface.SetTexture("_SunspotsTex", variable ? SunSpotTextureVariable : PickOf(SunspotTextures));
}

// A pure yellow looks green on a glowing ball.
void CopyMaterial::WarmYellow(BodyMaterial& surface, Vec3 hsv, const std::string& type) {
    if (hsv.y < 0.5f) {
        corona->depth.horizonColor = Color::FromHsv(hsv.x, hsv.y, 0.85f);
        return;
    }
    const auto gold = [&hsv](float value) { return Color::FromHsv(50 / 360.0f, hsv.y, value); };
    const bool inverse = type == "Sun" || type == "Inverse";
    if (inverse) {
        // Replaces the strength that SetSpots has just drawn for the same star.
        surface.SetFloat("_SunspotsStrength", type == "Sun" ? -1.1f : Random().Range(-1.2f, -0.9f));
        surface.SetColor("_SunspotsColor", gold(hsv.z));
    }
    for (const char* parameter : {"_Color", "_RimColor"})
        surface.SetColor(parameter, inverse ? Color::Rgb(0x4d4a23) : gold(0.85f));
    Prominence1->color = Prominence2->color = gold(hsv.z);
    corona->depth.horizonColor = gold(0.9f);
}

void StarPulseAnimation::OnFrame() {
    if (!Prominence1 || !Prominence2 || (pr1Rmin == pr1Rmax && pr2Rmin == pr2Rmax)) return;
    // t is the share of the swing done: with a duration of 2, half a second adds 0.25 and takes
    // the first radius from 1.5 to 1.55 on its way to 1.7.
    t += Time().delta / duration;
    Prominence1->radiusMax = Lerp(pr1Rmin, pr1Rmax, t);
    Prominence2->radiusMax = Lerp(pr2Rmin, pr2Rmax, t);
    if (t < 1) return;
    // Swapping the ends turns the swing round, so that the next one starts from the radius this
    // one reached.
    std::swap(pr1Rmin, pr1Rmax);
    std::swap(pr2Rmin, pr2Rmax);
    t = 0;
    if (erratic) duration = Random().Range(0.1f, 5.0f);
}

}  // namespace Zentara
