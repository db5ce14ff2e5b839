#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/space/floating_position.h"

// Transforms hold floats, so the scene's zero follows the camera through space and floating points are placed about it.
// Objects that hang under no floating point travel with that zero: give the root of a far-flung view a FloatingObject.
namespace Engine {

// The order of the toolkit's late steps; all are done before any other component's.
namespace SpaceOrder {
inline constexpr int Orbits = -400;
inline constexpr int Warp = -300;
inline constexpr int Camera = -200;
inline constexpr int Scalers = -100;
}  // namespace SpaceOrder

// Gives its object a position in space. It works both ways: moving the transform, or a parent, moves the position.
class FloatingPoint : public Component {
public:
    const FloatingPosition& Position() const;
    void SetPosition(const FloatingPosition& position);

    // Where the scene's zero lies in space.
    static const FloatingPosition& Origin();

protected:
    static void MoveOrigin(const FloatingPosition& origin);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlaceObject();

    mutable FloatingPosition position_;
    // The transform's world position when it last agreed with `position_`.
    mutable std::optional<Vec3> placedAt_;
};

// A floating point that follows the FloatingOrbit of its object, when there is one.
class FloatingObject : public FloatingPoint {
protected:
    void OnLateFrame() override;
    int FrameOrder() const override { return SpaceOrder::Orbits; }
};

// The object's place in space, exact also where a distant parent has rounded its transform.
FloatingPosition PositionInSpace(const Object& object);
// The same in the scene's coordinates.
DVec3 ExactWorldPosition(const Object& object);

}  // namespace Engine
