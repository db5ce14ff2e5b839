#pragma once

#include "core/globals/common_globals.h"
#include "engine/space/bodies/belt.h"
#include "engine/space/bodies/body_material.h"
#include "engine/space/floating_orbit.h"
#include "engine/ui/slider.h"
#include "system/builder/radial_velocity_sine.h"
#include "system/sector/sector_rules.h"

namespace Zentara::SectorScene::S3 {

// The values of `showAllStarNames`.
namespace StarNames {
enum : int { None, Familiar, All };
}

// The system scene's state: what scene data sets, and the registers of what the builders have spawned.
class Scene3Globals : public Singleton<Scene3Globals> {
public:
    std::vector<Sprite> Constellations;
    std::vector<BodyMaterialRef> PlanetMaterials;
    std::vector<MapRef> PlanetCubemaps;
    // The labels of the neighbour sectors: +X, -X, +Y, -Y, +Z, -Z.
    std::vector<Ref<Text>> directions;
    // The origin of the sector view, and the centre of the system view.
    Ref<FloatingPoint> Scene2Parent, MC;
    // The roots of the system view and of the sector view.
    Ref<Object> Scene3, Scene2;
    Ref<Object> ExitOrbit;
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
    inline static RecordList<Zentara::Systems> Systems;
    // The system last built.
    inline static std::shared_ptr<ObjectInfo> objInfo;
    inline static int sectorX = 0, sectorY = 0, sectorZ = 0;
    inline static int showAllStarNames = StarNames::Familiar;
    inline static bool subSystemEntered = false;

    static SectorIndex Sector() { return {sectorX, sectorY, sectorZ}; }
    static void SetSector(SectorIndex sector);
    void calculateDirections() const;

    // A constellation's picture; none when there is none of that name.
    Sprite GetTex(const std::string& name) const;

    // Both give null when there is none of that name.
    static BodyMaterialRef GetMaterial(const std::string& matname);
    static MapRef GetCubemap(const std::string& cubename);
    static Gradient CreateGradient(Color color1, Color color2, float color1time, float color2time, float alpha1,
                                   float alpha2, float alpha1time, float alpha2time);

    // Hands the time slider's speed to every orbit and belt, and shows it.
    void RVScriptsSpeed();
    // Plays or pauses all motion.
    void ToggleRVScripts(bool isActive);

    void ToggleAllTargets(bool isActive);
    // Showing restores just the trails that hiding found visible.
    void ToggleAllTrails(bool isActive);
    void ToggleAllBillboards(bool isActive);
    // Hides the close-ups before the named one, and puts that one far ahead. Null when there is none of that name.
    static Object* ShowObject(const std::string& name, bool isActive);
    // A visit to a belt sees its rocks; a visit to any other body sees none of any belt's. Empty when no visit is on.
    static void ShowBeltRocksFor(const std::string& visited);
    // Restarts every object of the system view and every name label.
    void FixStuttering();
    void WarpOutFromOrbit();

private:
    // Whether motion plays: a change of speed while it is paused must not start the belts turning.
    bool motionPlays_ = true;
};

// How many days pass in a second at that value of the time slider.
float TimeSpeedFactor(float sliderValue);

}  // namespace Zentara::SectorScene::S3
