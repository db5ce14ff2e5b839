#pragma once

#include "core/view/pin_text.h"
#include "engine/space/floating_spawner.h"
#include "engine/space/starfields/elliptical_starfield.h"
#include "engine/space/starfields/nebula_starfield.h"
#include "galaxy/state/scene1_globals.h"

namespace Zentara::GalaxyScene::S1 {

// The positions of the member slider.
namespace MemberMode {
inline constexpr int KnownRadius = 0, Named = 1, All = 2, HideSlider = 3;
}

// Builds the close-up of a cluster, a nebula or a dwarf galaxy: two starfields, and the member stars that are known.
// Its template has a FloatingScaler and a FloatingTarget on its root and a Billboard on child 0.
class FloatingSpawnerCluster : public FloatingSpawner {
public:
    // It holds a Toggle for each mode.
    Ref<Object> ClusterSlider;
    Ref<Text> SliderTitle;
    Ref<NebulaStarfield> nebulaScript;
    Ref<EllipticalStarfield> ellipticalScript;
    // The members lie about it and along its axes; the greater its local scale, the farther apart.
    Ref<FloatingPoint> ClusterParent;
    // The member position that the others are centred on.
    Vec3 displacement{0};
    int savedType = MemberMode::Named;
    StructureRef currentObj;
    Signal<PinText&> onLabelled;

    // Shows the selected structure.
    void View3D();
    void SliderValues(int value);
    void CreateCustomStars(int type);
    // Centres the members on the one that is the current object.
    void CheckDisplacement();
    void DestroyNames();

private:
    void ShowMembers();
    bool ShapeFromPictures();
    void ShapeByKind();
    void AddStar(const FloatingPosition& position, const ChildrenInfo& ci);
    void addStarName(const std::string& systemName, FloatingTarget& target);
    bool IsOpenCluster() const { return currentObj->TYPE == StructureType::OpenCluster; }
};

}  // namespace Zentara::GalaxyScene::S1
