#pragma once

#include "engine/space/floating_point.h"

namespace Engine {

// Carries the FloatingObject of its object round an ellipse in the xz plane of the parent point.
// Disabled, it stands still, but keeps its place as the parent moves or the shape changes.
class FloatingOrbit : public Component {
public:
    Ref<FloatingPoint> parentPoint;
    // Along x; the ellipse is narrower along z by the share `oblateness`.
    Length radius = Length::Metres(1);
    float oblateness = 0;
    // Degrees from +z towards +x.
    double angle = 0;
    double degreesPerSecond = 0;
    // Euler angles of the plane.
    Vec3 tilt{0};
    // Metres from the parent to the ellipse's centre, in the tilted plane.
    Vec3 offset{0};

    // Where a circular orbit about `parent` is at that angle.
    static FloatingPosition CalculatePosition(const FloatingPoint& parent, double radius, double angle, Vec3 tilt);

    // These need a parent point.
    Quat Plane() const;
    FloatingPosition Centre() const;

    // Moves the object to where the fields say, as happens late in every frame.
    void Place();

protected:
    void OnFrame() override;
};

}  // namespace Engine
