/*
 * Recentres a scene by moving the parent of this object, and other content where needed, by the
 * object's own position.
 */
#include "legacy/view/change_pov.h"

#include "galaxy/state/scene1_globals_common.h"

namespace Zentara::GalaxyScene {

void changePOV::moveScene1() {
    const bool isGalaxy = Owner().name == KnownName::MilkyWay;
    const Object& galaxy = isGalaxy ? Owner() : Owner().Parent()->Child(0);
    galaxy.Child(galaxy.ChildCount() - 1).SetActive(!isGalaxy);
    Shift(*Owner().Parent());
}

void changePOV::move2DMap() {
    Shift(*Owner().Parent());
}

void changePOV::moveScene2() {
    const Object& scene = World::Get().Root();
    // The climb ends at the child of the root, so this object must lie below the root.
    const Object* top = &Owner();
    while (top->Parent() != &scene) top = top->Parent();
    if (top->name == "ClusterParent") {
        Shift(GalaxyRoot().Child(GalaxyChild::ClusterCloseUp));
        Shift(scene.Child(0));
    }
    // Shift reads this object's position afresh and moving the parent changes it, so the parent
    // comes last.
    Shift(*Owner().Parent());
}

}  // namespace Zentara::GalaxyScene
