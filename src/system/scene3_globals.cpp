/*
 * Acts on the shared registers of spawned objects: finds entries by name, shows or hides whole
 * groups, and passes the time slider's speed to orbits and belts. The registers are static and are
 * read directly by the visit and zoom code too. Many loops skip empty references, so an entry may
 * outlive its object. TemporaryTrails carries state from one ToggleAllTrails call to the next, and
 * motionPlays_ from ToggleRVScripts to RVScriptsSpeed.
 */
#include "system/scene3_globals.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/shell/animations.h"
#include "engine/base/log.h"
#include "info/panel/number_text.h"

namespace Zentara::SectorScene::S3 {
namespace {

template <class Named>
Named FindByName(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& entry) { return entry->name == name; });
    return found == list.end() ? nullptr : *found;
}

void Restart(Object& object) {
    // Without this check, the restart would show an object that was hidden.
    if (!object.IsActiveSelf()) return;
    object.SetActive(false);
    object.SetActive(true);
}

template <class T>
void SetAllEnabled(const std::vector<Ref<T>>& components, bool enabled) {
    for (const Ref<T>& component : components) {
        if (component) component->SetEnabled(enabled);
    }
}

}  // namespace

void Scene3Globals::SetSector(SectorIndex sector) {
    sectorX = sector.x;
    sectorY = sector.y;
    sectorZ = sector.z;
}

void Scene3Globals::calculateDirections() const {
    ShowNeighbours(directions, Sector());
}

Sprite Scene3Globals::GetTex(const std::string& name) const {
    const auto found = std::ranges::find(Constellations, name, &Sprite::Name);
    return found == Constellations.end() ? Sprite{} : *found;
}

BodyMaterialRef Scene3Globals::GetMaterial(const std::string& matname) {
    return FindByName(Instance().PlanetMaterials, matname);
}

MapRef Scene3Globals::GetCubemap(const std::string& cubename) {
    return FindByName(Instance().PlanetCubemaps, cubename);
}

Gradient Scene3Globals::CreateGradient(Color color1, Color color2, float color1time, float color2time, float alpha1,
                                       float alpha2, float alpha1time, float alpha2time) {
    // Colour and alpha have their own times, but a key holds both, so the times are merged and
    // each key gets both values. Colour times 0 and 1 with alpha times 0 and 0.5 give keys at 0,
    // 0.5 and 1; the middle one has the colour halfway and alpha2. Sorting comes first because
    // unique drops only neighbouring duplicates.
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
    CurrentOptionText->SetText(GeneralText(speed) + " x");
    if (auto* fade = CurrentOptionText->Owner().Find<TextFadeOut>()) fade->FadeOut();
    for (const auto& motion : RVScripts) {
        if (motion) motion->objectDefaultVelocity = speed;
    }
    for (const auto& belt : BeltScripts) {
        // A belt turns more slowly the wider it is, up to a cap of 1000. With an inner radius of
        // 2.5 times the constant, a speed of 10 gives 0.02, and 1000000 would give 2000 and is cut
        // to 1000.
        if (belt && motionPlays_)
            belt->innerSpeed = std::min(speed * 149597995008.0f / (belt->innerRadius * 200), 1000.0f);
    }
}

void Scene3Globals::ToggleRVScripts(bool isActive) {
    // Set before RVScriptsSpeed is called, which reads it and would otherwise leave the belts
    // still. Belts are paused by a speed of 0, and on resuming the speed is worked out anew from
    // the slider.
    motionPlays_ = isActive;
    SetAllEnabled(RVScripts, isActive);
    SetAllEnabled(FloatingOrbits, isActive);
    if (isActive && !BeltScripts.empty()) return RVScriptsSpeed();
    for (const auto& belt : BeltScripts) {
        if (belt) belt->innerSpeed = 0;
    }
}

void Scene3Globals::ToggleAllTargets(bool isActive) {
    for (const Ref<FloatingTarget>& target : FloatingTargets) {
        // Caught inside the loop, so that one empty reference does not keep the remaining targets
        // from being switched.
        try {
            target->SetEnabled(isActive);
        } catch (const EmptyRefError& error) {
            Log(std::string(error.what()) + " .Toggling all targets");
        }
    }
}

// Hiding notes the body of each visible trail, and showing turns on the noted ones: with A visible
// and B hidden, A alone comes back. An empty list lets all trails through. The list is not cleared
// here; SetTarget does that once a visit is over.
void Scene3Globals::ToggleAllTrails(bool isActive) {
    for (const Ref<Object>& trail : OrbitTrails) {
        if (!trail) continue;
        const std::string& body = trail->Parent()->name;
        if (!isActive && trail->IsActiveSelf()) TemporaryTrails.push_back(body);
        if (TemporaryTrails.empty() || std::ranges::count(TemporaryTrails, body) > 0) trail->SetActive(isActive);
    }
}

void Scene3Globals::ToggleAllBillboards(bool isActive) {
    for (const Ref<Object>& billboard : Billboards) {
        if (billboard) billboard->SetActive(isActive);
    }
}

Object* Scene3Globals::ShowObject(const std::string& name, bool isActive) {
    for (const Ref<Object>& visual : Visuals) {
        if (!visual) continue;
        visual->SetActive(isActive && visual->name == name);
        if (visual->name != name) continue;
        // Put back even when hiding, because a visit moves the close-up nearer and the next one
        // has to start from the same distance.
        visual->localPosition = {0, 0, 100};
        return visual.Get();
    }
    return nullptr;
}

void Scene3Globals::ShowBeltRocksFor(const std::string& visited) {
    for (const Ref<Belt>& belt : BeltScripts) {
        if (belt) belt->showsRocks = visited.empty() || belt->Owner().name == visited;
    }
}

void Scene3Globals::FixStuttering() {
    Restart(*MC->Owner().Parent());
    Restart(*PinHolder);
}

void Scene3Globals::WarpOutFromOrbit() {
    if (ExitOrbit->IsActiveSelf()) ExitOrbit->Get<Button>().Click();
}

// Slow steps at the low end and steep ones at the top: 20 gives 2, 50 gives 12.5, 80 gives 20 +
// 256 = 276, 95 gives 95000 and 100 gives 1000000. Values below 1 or above 100 pass unchanged, so
// 0 stays 0.
float TimeSpeedFactor(float sliderValue) {
    const float v = sliderValue;
    if (v < 1 || v > 100) return v;
    if (v < 40) return v / 10;
    if (v < 60) return v * 0.25f;
    if (v < 90) return std::nearbyint(v * 0.25f + std::exp2(v / 10));
    return v * (v < 100 ? 1000 : 10000);
}

}  // namespace Zentara::SectorScene::S3
