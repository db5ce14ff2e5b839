/*
 * Rebuilds a view about the current object. Reset clears the old objects and labels and finds the
 * new centre, Spawn and AddLabel fill the view again, and Finish reports how far the centre has
 * moved. Reset has to come first, because it sets both displacements that Finish subtracts.
 */
#include "galaxy/spawners/structure_spawner.h"

#include "galaxy/picking/touch_highlights.h"

namespace Zentara::GalaxyScene::S1 {

void StructureSpawner::Reset(ObjectList& objects, ObjectList& labels) {
    // At once, so that no pick in this frame finds the old targets.
    DespawnAll();
    objects.clear();
    CommonGlobals::DestroyObjectsInList(labels);
    // Kept before CheckDisplacement overwrites it, since Finish needs the old centre too.
    previousDisplacement_ = displacement;
    CheckDisplacement();
}

void StructureSpawner::CheckDisplacement() {
    // A name that is not in the tree puts the centre at the origin.
    const StructureRef current =
        Scene1Globals::FindGalacticObjectInList(CurrentObjectName(), Scene1GlobalsCommon::GalacticTree);
    displacement = current ? current->POSITION : Vec3(0);
}

Object& StructureSpawner::Spawn(Vec3 position, const std::string& name, const StructureRef& record) {
    Object& object = SpawnAt({}).Owner();
    if (object.Parent() != &root->Owner()) object.SetParent(root->Owner());
    // The displacement is not subtracted here, so the position must already be relative to the
    // centre.
    object.localPosition = position * unitScale;
    object.name = object.Get<FloatingTarget>().warpName = name;
    object.Get<TouchObjectCommon>().SetGalacticObject(record);
    object.SetActive(root->IsEnabled());
    return object;
}

Object& StructureSpawner::AddLabel(Object& spawned, bool hideIfClose, Color color, float importance) const {
    Object& label =
        CommonGlobals::Instance().CreateObject(spawned.name, *Scene1Globals::Instance().PinHolder,
                                               spawned.Get<FloatingTarget>(), root->IsEnabled(), hideIfClose, color);
    label.Get<PinText>().importance = importance;
    onLabelled(label.Get<PinText>());
    return label;
}

void StructureSpawner::Finish(float factor) {
    onRebuilt((displacement - previousDisplacement_) * factor * unitScale);
}

float LabelImportance(const StructureRef& structure) {
    const bool messier = structure->WIKIPAGE.starts_with("Messier");
    // A magnitude of 0 counts as unknown and gets 0.3. Magnitude 8 gives 0.5, which adds 0.65 to
    // the sum.
    const float brightness = structure->APP_MAG == 0 ? 0.3f : InverseLerp(16, 0, structure->APP_MAG);
    return (Scene1Globals::Exists3D(structure) ? 0.6f : 0) + (structure->IMG.empty() ? 0 : 1.0f) +
           (HasProperName(*structure) ? 1.0f : 0) + (messier ? 0.3f : 0) + 1.3f * brightness;
}

}  // namespace Zentara::GalaxyScene::S1
