/*
 * Keeps exact positions in step with float transforms that are placed about a movable origin.
 * SetPosition writes through to the transform, Position takes in a transform that something else
 * has moved, and MoveOrigin places all points anew. PositionInSpace gathers local transforms in
 * doubles up to the nearest floating point.
 */
#include "engine/space/floating_point.h"

#include <algorithm>
#include <glm/ext/quaternion_double.hpp>

#include "engine/space/floating_orbit.h"

namespace Engine {
namespace {

FloatingPosition origin;
std::vector<FloatingPoint*> points;

int Depth(const Object& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

}  // namespace

const FloatingPosition& FloatingPoint::Position() const {
    const Vec3 world = Owner().Position();
    if (placedAt_ != world) {
        position_ = origin + DVec3(world);
        placedAt_ = world;
    }
    return position_;
}

void FloatingPoint::SetPosition(const FloatingPosition& position) {
    position_ = position;
    position_.Normalize();
    PlaceObject();
}

const FloatingPosition& FloatingPoint::Origin() {
    return origin;
}

void FloatingPoint::MoveOrigin(const FloatingPosition& newOrigin) {
    std::vector<std::pair<int, FloatingPoint*>> parentsFirst;
    for (FloatingPoint* point : points) {
        // Takes in transforms moved since the last look, while the old origin still holds.
        point->Position();
        parentsFirst.emplace_back(Depth(point->Owner()), point);
    }
    // Placing a parent carries its children along, so a child must be placed after it.
    std::sort(parentsFirst.begin(), parentsFirst.end());
    origin = newOrigin;
    for (const auto& [depth, point] : parentsFirst) point->PlaceObject();
}

void FloatingPoint::OnCreate() {
    points.push_back(this);
}

void FloatingPoint::OnDestroy() {
    std::erase(points, this);
    if (points.empty()) origin = {};
}

void FloatingPoint::PlaceObject() {
    Owner().SetPosition(Vec3(position_ - origin));
    // Read back rather than kept from the line above: a parent may round it, and Position would
    // then see a move and replace the exact value with a rounded one.
    placedAt_ = Owner().Position();
}

void FloatingObject::OnLateFrame() {
    if (FloatingOrbit* orbit = Owner().Find<FloatingOrbit>()) orbit->Place();
}

FloatingPosition PositionInSpace(const Object& object) {
    DVec3 offset{0};
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const FloatingPoint* point = at->Find<FloatingPoint>()) {
            if (offset == DVec3(0)) return point->Position();
            return point->Position() + glm::dquat(at->Rotation()) * (DVec3(at->Scale()) * offset);
        }
        offset = DVec3(at->localPosition) + glm::dquat(at->localRotation) * (DVec3(at->localScale) * offset);
    }
    // With no floating point on the way up, the offset has reached scene coordinates.
    return origin + offset;
}

DVec3 ExactWorldPosition(const Object& object) {
    return PositionInSpace(object) - origin;
}

}  // namespace Engine
