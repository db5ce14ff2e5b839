#pragma once

#include "core/view/pin_text.h"
#include "engine/space/floating_spawner.h"
#include "galaxy/state/scene1_globals.h"

namespace Zentara::GalaxyScene::S1 {

// The base of the spawners of the galaxy view and of the map, which are rebuilt about the current object.
class StructureSpawner : public FloatingSpawner {
public:
    // What is spawned becomes its child and takes its axes; while it is disabled, it stays hidden.
    Ref<FloatingRoot> root;
    // The root's units to one unit of a spawn position.
    float unitScale = 1;
    // The position of the current object, which is subtracted from every other.
    Vec3 displacement{0};
    // A rebuild has ended. The argument is where the new centre lay before it, in the root's units.
    Signal<Vec3> onRebuilt;
    Signal<PinText&> onLabelled;

protected:
    // Destroys the last rebuild's objects and labels, and finds the new displacement.
    void Reset(ObjectList& objects, ObjectList& labels);
    // Template 0 with its target named and, unless that is null, its record set.
    Object& Spawn(Vec3 position, const std::string& name, const StructureRef& record);
    Object& AddLabel(Object& spawned, bool hideIfClose, Color color, float importance) const;
    // `factor` turns parsecs into spawn positions.
    void Finish(float factor);

private:
    void CheckDisplacement();

    Vec3 previousDisplacement_{0};
};

// How much a structure deserves its label where there is not room for all: about 0 to 4.
float LabelImportance(const StructureRef& structure);

}  // namespace Zentara::GalaxyScene::S1
