#pragma once

#include "core/globals/common_globals.h"
#include "engine/space/bodies/belt.h"
#include "engine/space/bodies/body_material.h"
#include "engine/space/floating_orbit.h"
#include "engine/ui/slider.h"
#include "system/builder/radial_velocity_sine.h"

namespace Zentara::SectorScene::S3 {

// The system scene's state: what scene data sets, and the registers of what the builders have spawned.
class Scene3Globals : public Singleton<Scene3Globals> {
public:
    std::vector<BodyMaterialRef> PlanetMaterials;
    std::vector<MapRef> PlanetCubemaps;
    // The root of the system view.
    Ref<Object> Scene3;
    Ref<Object> PinHolder;
    Ref<Text> CurrentOptionText;
    Ref<Slider> timeSlider;
    Sprite BlackHoleSprite, PulsarSprite, MagnetarSprite, UnknownStarSprite, DefaultStarSprite, LdwarfStarSprite,
        YdwarfStarSprite, TdwarfStarSprite;

    inline static ObjectList OrbitTrails, Billboards, PinTexts, Visuals, Belts;
    inline static std::vector<Ref<FloatingTarget>> FloatingTargets;
    inline static std::vector<Ref<Belt>> BeltScripts;
    inline static std::vector<Ref<FloatingOrbit>> FloatingOrbits, SubStellarOrbits;
    inline static std::vector<Ref<RadialVelocitySine>> RVScripts;
    inline static std::vector<std::string> TemporaryTrails;
    // The system last built.
    inline static std::shared_ptr<ObjectInfo> objInfo;
    inline static int sectorX = 0, sectorY = 0, sectorZ = 0;
    inline static bool subSystemEntered = false;

    // Both give null when there is none of that name.
    static BodyMaterialRef GetMaterial(const std::string& matname);
    static MapRef GetCubemap(const std::string& cubename);
    static Gradient CreateGradient(Color color1, Color color2, float color1time, float color2time, float alpha1,
                                   float alpha2, float alpha1time, float alpha2time);

    // Hands the time slider's speed to every orbit and belt, and shows it.
    void RVScriptsSpeed();
};

// How many days pass in a second at that value of the time slider.
float TimeSpeedFactor(float sliderValue);

}  // namespace Zentara::SectorScene::S3
