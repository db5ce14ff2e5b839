/*
 * Works out where things in space appear to the camera, in doubles until the final conversion to
 * floats. Both forms of Place hand a centre and three scaled axes to Project, which measures from
 * the eye in units of the x axis's length, so that great sizes and distances cancel out.
 */
#include "engine/space/draw/space_view.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/device/screen.h"

namespace Engine {
namespace {

// In the units of whatever is drawn. There is no far plane and no depth buffer: renderers are sorted instead.
constexpr double NearPlane = 1e-4;

Projection Project(const SpaceView& view, const FloatingPosition& centre, const glm::dmat3& axes) {
    // The floor keeps an x scale of zero from dividing by zero.
    const double unit = std::max(glm::length(axes[0]), 1e-30);
    const glm::dmat3 toView = glm::mat3_cast(glm::dquat(Inverse(view.rotation))) * axes / unit;
    const DVec3 position = view.ToView(centre) / unit;
    glm::dmat4 model{toView};
    model[3] = {position, 1};

    // A depth z gives a clip z of 0.5 z - 1.5 NearPlane and a w of z. At z = NearPlane that is -w,
    // the near edge; far away the ratio nears 0.5, so distance cuts nothing off.
    glm::dmat4 projection{0};
    projection[0].x = 2.0 * view.focalLength / view.screen.x;
    projection[1].y = 2.0 * view.focalLength / view.screen.y;
    projection[2] = {0, 0, 0.5, 1};
    projection[3].z = -1.5 * NearPlane;
    const glm::dmat3 fromView = glm::inverse(toView);
    return {Mat4(projection * model), Vec3(fromView * -position), glm::mat3(fromView)};
}

}  // namespace

SpaceView SpaceView::Of(const Camera& camera) {
    return {PositionInSpace(camera.Owner()), camera.Owner().Rotation(), Screen().Size(), camera.FocalLength(),
            Screen().ShorterSide() / 540};
}

DVec3 SpaceView::ToView(const FloatingPosition& position) const {
    return glm::dquat(Inverse(rotation)) * (position - eye);
}

Projection SpaceView::Place(const Object& object) const {
    return Project(*this, PositionInSpace(object), glm::dmat3(object.Matrix()));
}

Projection SpaceView::Place(const FloatingPosition& centre, Quat turn, DVec3 scale) const {
    glm::dmat3 axes = glm::mat3_cast(glm::dquat(turn));
    for (int axis = 0; axis < 3; ++axis) axes[axis] *= scale[axis];
    return Project(*this, centre, axes);
}

}  // namespace Engine
