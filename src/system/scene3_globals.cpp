#include "system/scene3_globals.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/shell/animations.h"

namespace Zentara::SectorScene::S3 {
namespace {

template <class Named>
Named FindByName(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& entry) { return entry->name == name; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

BodyMaterialRef Scene3Globals::GetMaterial(const std::string& matname) {
    return FindByName(Instance().PlanetMaterials, matname);
}

MapRef Scene3Globals::GetCubemap(const std::string& cubename) {
    return FindByName(Instance().PlanetCubemaps, cubename);
}

Gradient Scene3Globals::CreateGradient(Color color1, Color color2, float color1time, float color2time, float alpha1,
                                       float alpha2, float alpha1time, float alpha2time) {
    std::vector<float> times{color1time, color2time, alpha1time, alpha2time};
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    Gradient gradient;
    for (const float time : times) {
        const Color color = Lerp(color1, color2, InverseLerp(color1time, color2time, time));
        gradient.keys.push_back(
            {time, color.WithAlpha(Lerp(alpha1, alpha2, InverseLerp(alpha1time, alpha2time, time)))});
    }
    return gradient;
}

void Scene3Globals::RVScriptsSpeed() {
    const float speed = TimeSpeedFactor(timeSlider->Value());
    CurrentOptionText->SetText(fmt::format("{:.7g} x", speed));
    if (auto* fade = CurrentOptionText->Owner().Find<TextFadeOut>()) fade->FadeOut();
    for (const auto& motion : RVScripts) {
        if (motion) motion->objectDefaultVelocity = speed;
    }
    for (const auto& belt : BeltScripts) {
        if (belt) belt->innerSpeed = std::min(speed * 149597995008.0f / (belt->innerRadius * 200), 1000.0f);
    }
}

float TimeSpeedFactor(float sliderValue) {
    const float v = sliderValue;
    if (v < 1 || v > 100) return v;
    if (v < 40) return v / 10;
    if (v < 60) return v * 0.25f;
    if (v < 90) return std::nearbyint(v * 0.25f + std::exp2(v / 10));
    return v * (v < 100 ? 1000 : 10000);
}

}  // namespace Zentara::SectorScene::S3
