/*
 * Builds a close-up scene of sample stars and planets, driven by events. BuildBodiesScene sets up
 * the rig, replaces the global spectral classes and makes the samples, then connects one handler
 * for each name and one that steps through the list. Each handler calls Show, which creates a new
 * system about the chosen body and then sets camera, warp and visibility, so the scene has no body
 * of its own until an event arrives.
 */
#include "scenes/bodies_scene.h"

#include "engine/scene/events.h"
#include "support/system_rig.h"

namespace Zentara {
namespace {

using namespace SectorScene::S3;

std::vector<SystemComponent> Samples() {
    std::vector<SystemComponent> samples;
    // Returns a reference into the vector, so that a caller can set one more field. The next
    // emplace_back may move the elements, so use it within the same statement.
    const auto star = [&](const char* name, const char* type, const char* base = "") -> SystemComponent& {
        return samples.emplace_back(SystemComponent{.NAME = name, .TYPE = type, .BASE1 = base});
    };
    const auto planet = [&](const char* name, const char* type = "", const char* subtype = "") -> SystemComponent& {
        return samples.emplace_back(SystemComponent{.NAME = name,
                                                    .TYPE = "Planet",
                                                    .PLANETTYPE = type,
                                                    .PLANETSUBTYPE = subtype,
                                                    .SMAXIS_AU = 1,
                                                    .PERIOD_DAYS = 365});
    };
    star("Sun", "Star", "G");
    star("Blue star", "Star", "B").OBLATENESS = 0.15f;
    star("Spotted star", "Star", "K").PULSE = "Spots";
    star("Flare star", "Star", "M").PULSE = "Erruption";
    star("Young star", "T Tauri star", "K");
    star("White dwarf", "White Dwarf", "DA");
    star("L dwarf", "Brown dwarf", "L");
    star("T dwarf", "Brown dwarf", "T");
    star("Y dwarf", "Brown dwarf", "Y");
    star("Pulsar", "Pulsar");
    star("Magnetar", "Magnetar");
    star("Black hole", "Stellar black hole");
    for (const char* name : {"Mercury", "Venus", "Earth", "Mars", "Ceres", "Jupiter", "Saturn", "Uranus", "Neptune",
                             "Pluto", "Haumea", "Makemake"}) {
        // Type and subtype stay empty here and the orbits are equal, so only the name tells these
        // planets apart.
        planet(name);
    }
    for (const char* kind :
         {"Earthlike", "Water world", "Frozen world", "Venusian", "Lava world", "Chthonian planet", "Hot barren"}) {
        planet(kind, "Terrestrial", kind).EST_TEMPERATURE = 800;
    }
    // Differs from "Lava world" above only in its name and in its temperature of 2000 instead of
    // 800.
    planet("Lava ocean", "Terrestrial", "Lava world").EST_TEMPERATURE = 2000;
    planet("B1257+12 b", "Terrestrial");
    planet("Barren", "Unknown");
    for (const char* kind : {"Hot Jupiter", "Jupiter-like", "Neptune-like"}) planet(kind, "Gas Giant", kind);
    planet("Dark giant", "Gas Giant", "Hot Jupiter").COLOR = "Dark red";
    planet("Pink giant", "Gas Giant", "Hot Jupiter").COLOR = "Pink";
    planet("Ringed giant", "Gas Giant", "Neptune-like").RINGSIZE = 2.4f;
    planet("Puffy", "Gas Giant").DENSITY = 0.1f;
    planet("Evaporating", "Gas Giant").TAIL = true;
    return samples;
}

void SetSpectralColors() {
    // The list is global, so without this a second build would add the five classes again.
    CommonGlobals::spectralClasses.clear();
    for (const auto& [code, color] :
         {std::pair{"B", "A6BCFF"}, {"G", "FFE49A"}, {"K", "FFB465"}, {"M", "FF7645"}, {"L", "C93C2B"}}) {
        SpectralClass spectral;
        spectral.CODE = code;
        spectral.CATEGORIES.push_back(NewRecord(NOM_SpectralCategories{.COLOR = color}));
        CommonGlobals::spectralClasses.push_back(NewRecord(spectral));
    }
}

// Builds a system about the body and puts the camera where a visit would end.
void Show(const SystemRig& rig, const SystemComponent& body) {
    // A substellar body gets a star named "Host" to belong to; any other body is the system's
    // single star.
    rig.builder.CreateSystem(
        SystemOf("Single Star", {IsSubStellar(body) ? StarWith("Host", {NewRecord(body)}) : NewRecord(body)}));
    rig.zoom.Settle();
    rig.ship.SetPosition({});
    rig.ship.Owner().localRotation = Euler(-25, 0, 0);
    rig.warp.warpSeconds = 0;
    // Zero warp time is set before the warp starts. The last target and the last visual are taken
    // as the body, so both lists must be filled by now.
    rig.warp.WarpTo(Scene3Globals::FloatingTargets.back());
    for (const Ref<Object>& line : Scene3Globals::OrbitTrails) line->SetActive(false);
    Scene3Globals::FloatingTargets.back()->Owner().Find("Billboard")->SetActive(false);
    Scene3Globals::Instance().PinHolder->SetActive(false);
    Scene3Globals::Visuals.back()->SetActive(true);
}

}  // namespace

void BuildBodiesScene(Object& root) {
    const SystemRig rig = AddSystemRig(root);
    SetSpectralColors();
    const auto samples = Samples();
    // The copying capture gives each handler its own rig and body, as the samples here are gone
    // when the event fires.
    for (const SystemComponent& body : samples) OnEvent("Show " + body.NAME).Connect([=] { Show(rig, body); });
    // The shared counter starts at 0, so the first event shows "Sun" and the second "Blue star".
    OnEvent("Next body").Connect([=, next = std::make_shared<std::size_t>(0)] { Show(rig, samples.at((*next)++)); });
}

}  // namespace Zentara
