#pragma once

#include "core/view/pin_text.h"
#include "engine/render/sprite.h"
#include "engine/space/draw/surface_map.h"
#include "engine/space/floating_spawner.h"
#include "system/builder/layout_rules.h"

namespace Engine {
class Billboard;
class BodyMaterial;
}  // namespace Engine

namespace Zentara::SectorScene::S3 {

// Builds the system view of a catalogue record: orbit points with their billboards, lines and labels, and the hidden
// close-ups that a visit shows. Its first template is the orbit point of every body.
class FloatingSpawnerSystem : public FloatingSpawner {
public:
    // Metres.
    static constexpr float WidestInnerOrbit = 2.0056e11f;

    Sprite DefaultDiskSprite, WhiteDwarfSprite, EnvelopedStarSprite;
    std::vector<MapRef> BarrenAlbedo, FrozenAlbedo, LavaAlbedo, EarthlikeAlbedo, AlienAlbedo, Normal, Height, Detail;
    // The system's centre of mass.
    Ref<FloatingObject> MainMC;
    Template TextAboveTemplate, BlackHoleTemplate, ActualBlackHole, AuroraTemplate, PulsarTemplate, StarTemplate,
        MagnetarTemplate, RingTemplate, JovianTemplate, JovianTailTemplate, VisualTemplate, BeltTemplate;
    // The parent of all close-ups.
    Ref<Object> RocketShip;
    Ref<Object> SceneBackground;
    MapRef uranusRing, denseClouds;
    std::shared_ptr<BodyMaterial> CopyMat;
    // Metres; the innermost orbit, which gives a single star its zoom distance.
    float smallestSMAxis = WidestInnerOrbit;

    // Replaces the system on show and raises "FinishLoading". It writes the orbits that it makes up into the record.
    // Throws when the record has too few components.
    void CreateSystem(const std::shared_ptr<ObjectInfo>& objInfo);
    void ResetScene();

private:
    // What a star takes over from the level above it.
    struct StellarOrbit {
        MemberOrbit member;
        bool isSingle = false;
        int inverse = 0;   // its place among its siblings
        float smaxis = 0;  // AU
        float period = 0;  // days
        float ecc = 0;
        float parentSum = 0;  // AU
    };

    void AnnounceSystem(const ObjectInfo& objInfo);
    void CreateMultipleSystem(const ObjectInfo& objInfo);

    void CreateStellarObject(SystemComponent& sc, const StellarOrbit& path, FloatingObject& parent);
    void DressStellarObject(const SystemComponent& sc, Object& point);
    void DressStar(const SystemComponent& sc, Object& point);
    void MakeBrownDwarf(const SystemComponent& sc, Object& closeUp, Billboard& billboard) const;
    // Gives what the body's children take over.
    StellarOrbit SetStellarOrbit(SystemComponent& sc, const StellarOrbit& path, Object& point);
    void CreateChildren(const SystemComponent& sc, StellarOrbit inherited, FloatingObject& point);

    void CreateSubStellarObject(SystemComponent& sc, FloatingObject& parentPoint);
    BeltLayout CreateBelt(const SystemComponent& sc, FloatingObject& parentPoint) const;
    void CreatePlanetCloseUp(const SystemComponent& sc, Object& point, bool circlesTheSun) const;
    void AddRing(const SystemComponent& sc, Object& closeUp) const;

    FloatingObject& SpawnOrbitPoint(const std::string& name, FloatingObject& parent, float radius, float angle,
                                    Vec3 tilt);
    // Hidden, and listed among the visuals.
    Object& AddCloseUp(const Template& recipe, const std::string& name) const;
    // Where labels would cover each other, one of a greater `kind` stays, and of two of a kind the larger body's;
    // `size` is any measure of it that is the same for all of its kind.
    PinText& AddLabel(Object& point, float kind, float size) const;
};

// The gradient of one colour and one alpha.
Gradient PlainGradient(Color color, float alpha = 1);

}  // namespace Zentara::SectorScene::S3
