#pragma once

#include "engine/render/mesh.h"
#include "engine/space/bodies/body_renderer.h"

namespace Engine {

// Base of the glows that follow paths about a body, which hides them. Their shape is fixed at the first Draw.
class RibbonRenderer : public BodyRenderer {
public:
    float brightness = 1;
    // Of the sphere that hides them.
    float bodyRadius = 1;
    int seed = 0;

    void Draw(const SpaceView& view) override;

protected:
    // A point of a path: at `foot` plus `rise` times the style's lift.
    struct Knot {
        Vec3 foot;
        Vec3 rise{0};
        float halfWidth = 0;
    };
    using Path = std::function<Knot(float along)>;

    struct Style {
        Gradient colors;
        float lift = 1;
        // A curtain stands between foot and rise; otherwise a ribbon faces the camera.
        bool curtain = false;
        // Repeats of the noise along and across, its speed along, and its share of the brightness.
        Vec4 grain;
        // The share of its brightness that it keeps where the light falls: glow of its own shows best at night.
        float dayShare = 1;
        // A curtain: how far its top leans across the line of sight from its hem, as a share of `lift`, so that
        // it shows as a band from above.
        float lean = 0;
    };

    RibbonRenderer() : BodyRenderer(BodyLayer::Glow) {}

    virtual std::vector<Path> Paths() const = 0;
    virtual Style CurrentStyle() const = 0;

private:
    void Build(bool curtain);

    std::unique_ptr<Mesh> mesh_;
    int indexCount_ = 0;
};

// Loops of gas that stand on a star.
class Prominence : public RibbonRenderer {
public:
    Color color = Colors::White;
    // How far the tallest loop may reach, in the star's radii.
    float radiusMax = 1.5f;
    int loopCount = 12;

protected:
    std::vector<Path> Paths() const override;
    Style CurrentStyle() const override;
};

// Faint curtains of light in an oval about each magnetic pole, within the planet's air, seen best on the night side.
class Aurora : public RibbonRenderer {
public:
    // The highest that the curtains may reach, in the planet's radii; the air may hold them lower.
    float radiusMax = 1.08f;
    // The share of the curtains that are at the north pole.
    float startTop = 0.5f;
    // From the hem up.
    Gradient colors;

    // The radius of the tops, for a planet whose air is so many of its radii high; 0: it has no air of its own, as a
    // giant of gas.
    static float Top(float radiusMax, float airHeight);

protected:
    std::vector<Path> Paths() const override;
    Style CurrentStyle() const override;

private:
    float TopHere() const;
};

// The lines of a magnetic dipole along y.
class FieldLines : public RibbonRenderer {
public:
    Gradient colors;
    int lineCount = 16;
    // The range of the lines' distances at the equator.
    float reachMin = 0.6f;
    float reachMax = 1.4f;

protected:
    std::vector<Path> Paths() const override;
    Style CurrentStyle() const override;
};

// Gas that streams away along y, widening as it goes: a tail, or with `bothWays` a pair of beams.
class GasStream : public RibbonRenderer {
public:
    // From the source outwards.
    Gradient colors;
    float length = 3;
    float startHalfWidth = 0.05f;
    float endHalfWidth = 0.4f;
    bool bothWays = false;
    // True: it turns its object so as to point away from the light.
    bool fleesLight = false;

    void Draw(const SpaceView& view) override;

protected:
    std::vector<Path> Paths() const override;
    Style CurrentStyle() const override;
};

}  // namespace Engine
