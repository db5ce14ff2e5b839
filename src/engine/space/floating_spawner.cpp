/*
 * Calls SpawnAll when the camera comes into range and destroys the spawned objects when it leaves;
 * SpawnAt records each one so that DespawnAll can find it.
 */
#include "engine/space/floating_spawner.h"

#include "engine/base/random.h"
#include "engine/space/camera.h"

namespace Engine {

FloatingObject& FloatingSpawner::SpawnAt(const FloatingPosition& position, int index) {
    if (templates.empty()) throw std::logic_error("The spawner has no template");
    const int count = static_cast<int>(templates.size());
    // The sign of an index is dropped: with three templates, 4 and -4 both take template 1.
    const Template& recipe = templates[randomizeIndex ? Random().Range(0, count) : std::abs(index % count)];
    const FloatingRoot* root = FloatingRoot::First();
    auto& spawned = Instantiate(recipe, root ? root->Owner() : Owner()).Get<FloatingObject>();
    spawned.SetPosition(position);
    spawned_.emplace_back(spawned);
    return spawned;
}

void FloatingSpawner::OnFrame() {
    const FloatingCamera* camera = FloatingCamera::First();
    if (!camera) return;
    const bool inRange = glm::length(camera->Position() - PositionInSpace(Owner())) <= range.InMetres();
    // Acts only on a crossing, not on each frame spent within range.
    if (std::exchange(inRange_, inRange) == inRange) return;
    if (inRange) return SpawnAll();
    DespawnAll();
}

void FloatingSpawner::OnDeactivate() {
    if (IsEnabled()) return;
    // Reset so that the next frame in range after enabling counts as a fresh arrival.
    inRange_ = false;
    DespawnAll();
}

void FloatingSpawner::DespawnAll() {
    for (const Ref<FloatingObject>& spawned : std::exchange(spawned_, {})) {
        if (spawned) spawned->Owner().DestroyNow();
    }
}

}  // namespace Engine
