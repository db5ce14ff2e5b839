/*
 * Draws a wire frame around the sector as flat lines on the canvas, which give its stars a sense
 * of depth. Shapes are described in parsecs from the sector's centre; each line is turned into the
 * camera's view, cut off close to the camera and projected. The centre and the camera are read
 * anew for each line, so the frame follows both.
 */
#include "core/view/pin_text.h"
#include "scenes/system/system_parts.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr float HalfSide = SectorParsecs / 2;
constexpr int GridCells = 5;

// The sector's cube, a grid on its mid-plane and a stalk from each named star to that plane: they tell near from far.
class SectorFrame : public Graphic {
public:
    Ref<FloatingSpawnerSector> sector;
    Ref<TargetLabel> pin;

    void Draw(Painter& painter) override {
        if (!sector->IsActive()) return;
        DrawCube(painter);
        for (int line = 0; line <= GridCells; ++line) {
            const float at = line * SectorParsecs / GridCells - HalfSide;
            Line(painter, {at, 0, -HalfSide}, {at, 0, HalfSide}, 0.17f);
            Line(painter, {-HalfSide, 0, at}, {HalfSide, 0, at}, 0.17f);
        }
        for (const Ref<Object>& name : Scene3Globals::PinTexts) DrawStalk(painter, name->Get<PinText>(), 0.2f);
        DrawStalk(painter, *pin, 0.7f);
    }

private:
    FloatingPosition Centre() const {
        return Scene3Globals::Instance().Scene2Parent->Position() + DVec3(-sector->displacement);
    }

    // It fades with the label, and has a foot where it meets the plane.
    void DrawStalk(Painter& painter, const TargetLabel& label, float alpha) const {
        constexpr float Foot = 0.07f;
        if (!label.currentTarget || label.alpha < 0.05f) return;
        // Subtracts the two positions before narrowing to float, so that large coordinates do not
        // swallow the small difference between them.
        const Vec3 at = Vec3(label.currentTarget->Position() - Centre()) / MetresPerParsec;
        const Vec3 ground{at.x, 0, at.z};
        Line(painter, at, ground, alpha * label.alpha);
        for (const Vec3 arm : {Vec3(Foot, 0, 0), Vec3(0, 0, Foot)})
            Line(painter, ground - arm, ground + arm, 1.4f * alpha * label.alpha);
    }

    // Each axis has four edges parallel to it, and the two bits of `edge` choose their sides on
    // the other two axes, which makes 12 edges without repeats. For axis 0 and edge 1 the line
    // runs along x, with y at HalfSide and z at -HalfSide.
    void DrawCube(Painter& painter) const {
        for (int axis = 0; axis < 3; ++axis) {
            for (int edge = 0; edge < 4; ++edge) {
                Vec3 from(-HalfSide);
                if (edge & 1) from[(axis + 1) % 3] = HalfSide;
                if (edge & 2) from[(axis + 2) % 3] = HalfSide;
                Vec3 to = from;
                to[axis] = HalfSide;
                Line(painter, from, to, 0.3f);
            }
        }
    }

    // Parsecs right of, above and ahead of the camera.
    Vec3 ToView(Vec3 parsecs) const {
        const Object& eye = Camera::Main()->Owner();
        return Inverse(eye.Rotation()) * (Vec3(Centre() - PositionInSpace(eye)) / MetresPerParsec + parsecs);
    }

    void Line(Painter& painter, Vec3 from, Vec3 to, float alpha) const {
        constexpr float NearestDepth = 0.2f;
        Vec3 near = ToView(from), far = ToView(to);
        if (near.z > far.z) std::swap(near, far);
        if (far.z <= NearestDepth) return;
        // Moves the nearer end up to the smallest depth, because dividing by a depth of zero or
        // less would throw it to the wrong place. With depths of -1 and 1.4 the line starts at its
        // midpoint, where the depth is 0.2.
        near = Lerp(near, far, InverseLerp(near.z, far.z, NearestDepth));
        const float focal = Camera::Main()->FocalLength() / Canvas::PixelsPerUnit();
        const auto project = [&](Vec3 point) {
            return Canvas::Size() / 2.0f + Vec2(point.x, -point.y) / point.z * focal;
        };
        painter.Line(project(near), project(far), 1, color.WithAlpha(alpha));
    }
};

}  // namespace

void AddSectorFrame(const SystemParts& parts) {
    auto& frame = Theme::AddArea(parts.shell.labels, "Sector frame").Add<SectorFrame>();
    // Puts the frame first among its siblings, so that the labels are drawn over it.
    frame.Owner().SetSiblingIndex(0);
    frame.sector = parts.space.sectorBuilder;
    frame.pin = parts.pin;
    frame.color = Theme::ColorOf(Theme::Role::SkyAccent);
}

}  // namespace Zentara::SectorScene::S3
