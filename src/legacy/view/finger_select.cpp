/*
 * Turns a tap into a selection: ObjectAt finds what was hit, and Pick climbs from there to a
 * Selectable.
 */
#include "legacy/view/finger_select.h"

#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "galaxy/picking/touch_highlights.h"
#include "legacy/view/text_mesh.h"

namespace Zentara::GalaxyScene {
namespace {

// Shares of the screen's shorter side: a hit on the thing itself, and the reach of a fingertip.
constexpr float DirectHit = 0.015f, Fingertip = 0.06f;

}  // namespace

void FingerSelect::OnFrame() {
    const std::vector<Finger> fingers = Input().FreeFingers();
    // Exactly one finger must be down, so a gesture with two selects nothing.
    if (fingers.size() == 1 && !fingers[0].synthetic && fingers[0].IsTap()) Pick(fingers[0].position);
}

const Object* FingerSelect::ObjectAt(Vec2 screenPoint) {
    const auto within = [&](float reach) {
        pickDistance = reach;
        const FloatingTarget* target = NearestTarget(screenPoint);
        return target ? &target->Owner() : nullptr;
    };
    // A close target wins at once only if it carries a text. Otherwise a text under the finger
    // goes first, and the wide reach comes last. On a screen 1000 pixels across its shorter side
    // the two reaches are 15 and 60 pixels.
    const Object* hit = within(DirectHit);
    if (hit && hit->Find<TextMesh>()) return hit;
    for (const TextMesh* text : TextMesh::Instances()) {
        if (text->Covers(screenPoint)) return &text->Owner();
    }
    return within(Fingertip);
}

void FingerSelect::Pick(Vec2 screenPoint) {
    Selectable* picked = nullptr;
    // Each ancestor is searched with its children, so the Selectable may sit beside the hit
    // object.
    for (const Object* object = ObjectAt(screenPoint); object && !picked; object = object->Parent()) {
        picked = object->FindInChildren<Selectable>();
    }
    if (!picked) return onMiss();
    for (Selectable* other : World::Get().Root().FindAll<Selectable>()) {
        if (other != picked) other->Deselect();
    }
    picked->Select();
}

}  // namespace Zentara::GalaxyScene
