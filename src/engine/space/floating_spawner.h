#pragma once

#include <limits>

#include "engine/space/floating_point.h"
#include "engine/space/listed.h"

namespace Engine {

// While one is active, spawned objects become children of the first; otherwise of their spawner's object.
class FloatingRoot : public Listed<FloatingRoot> {};

// Instantiates templates at positions in space, and destroys them when it is disabled or left behind.
// Merely hiding its object keeps them.
class FloatingSpawner : public Component {
public:
    // Each has a FloatingObject on its root.
    std::vector<Template> templates;
    // SpawnAll runs when the camera comes within it; all is destroyed when the camera leaves it.
    Length range = Length::Metres(std::numeric_limits<double>::infinity());
    bool randomizeIndex = false;

    // Takes the template `index` modulo their number, or a random one. Throws when there is none.
    FloatingObject& SpawnAt(const FloatingPosition& position, int index = 0);
    const std::vector<Ref<FloatingObject>>& Spawned() const { return spawned_; }
    void DespawnAll();

protected:
    virtual void SpawnAll() {}

    void OnFrame() override;
    void OnDeactivate() override;

private:
    std::vector<Ref<FloatingObject>> spawned_;
    bool inRange_ = false;
};

}  // namespace Engine
