/*
 * Projects pairs of points from space onto the interface and paints them as flat lines, which is
 * why their width does not shrink with distance. Segments behind the camera or off the screen are
 * skipped.
 */
#include "engine/space/screen_line.h"

#include "engine/scene/object.h"
#include "engine/space/camera.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// Of a segment's far end: what is nearer than this is cut off, so that nothing behind the camera is projected.
constexpr float NearestShare = 0.02f;

}  // namespace

void ScreenLine::MakeCube(Vec3 centre, float edge, int offset) {
    for (int axis = 0; axis < 3; ++axis) {
        // Four edges run along each axis, and the two bits of `side` choose where they sit on the
        // other two. For axis 0, side 1 is the edge along x at +y and -z.
        for (int side = 0; side < 4; ++side) {
            Vec3 corner(-edge / 2);
            if (side & 1) corner[(axis + 1) % 3] = edge / 2;
            if (side & 2) corner[(axis + 2) % 3] = edge / 2;
            points.at(offset++) = centre + corner;
            corner[axis] = edge / 2;
            points.at(offset++) = centre + corner;
        }
    }
}

void ScreenLine::Draw(Painter& painter) {
    const Camera* camera = Camera::Main();
    if (!camera || !drawTransform) return;
    const Object& eye = camera->Owner();
    const Mat4 toView = ComposeMatrix(Vec3(0), Inverse(eye.Rotation()), Vec3(1)) *
                        ComposeMatrix(-eye.Position(), NoRotation, Vec3(1)) * drawTransform->Matrix();
    const float focal = camera->FocalLength() / Canvas::PixelsPerUnit();
    const Rect screen{{}, Canvas::Size()};
    const auto project = [&](Vec3 point) { return screen.Center() + Vec2(point.x, -point.y) / point.z * focal; };

    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        Vec3 near = toView * Vec4(points[i], 1), far = toView * Vec4(points[i + 1], 1);
        // With the ends in order of depth, a far end at or behind the eye means that the whole
        // segment is.
        if (near.z > far.z) std::swap(near, far);
        if (far.z <= 0) continue;
        // A segment from depth -2 to 10 is cut at 0.2, so that `project` never divides by a depth
        // of zero or less here.
        const Vec2 from = project(Lerp(near, far, InverseLerp(near.z, far.z, NearestShare * far.z))), to = project(far);
        if (Rect{glm::min(from, to), glm::max(from, to)}.Grown(width).Overlaps(screen))
            painter.Line(from, to, width, color);
    }
}

}  // namespace Engine
