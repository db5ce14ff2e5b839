#pragma once

#include <chrono>
#include <optional>

#include "core/records/body_kinds.h"

// The arithmetic that fills in what a catalogue record leaves open.
namespace Zentara::SectorScene::S3 {

inline constexpr float AU_TO_Meters = 1.49598e11f;
// The factor between the orbits, and between the periods, of two levels of the component tree.
inline constexpr int defaultDisplacement = 5;

using Components = RecordList<SystemComponent>;

bool HasOrbitSize(const SystemComponent& component);

// An orbit size, and the level of the tree that gave it.
struct SeparationEstimate {
    float au;
    int depth;
    // It is the smallest orbit about both members of the pair.
    bool foundCircumbinary;
};
SeparationEstimate SetSMAxis(const Components& components, int depth);

// The longest period above 100 days, and the level of the tree that gave it.
struct PeriodEstimate {
    float days;
    int depth;
};
PeriodEstimate SetPeriod(const Components& components, int depth);

// Gives a system the separation and the period that it lacks.
void CompleteSystemOrbit(ObjectInfo& system);

// Solar masses of the first two components; throws when there are fewer.
std::pair<float, float> GetMasses(const Components& sc);

// Where one member of a pair starts, and the ellipse that it follows.
struct MemberOrbit {
    float angle = 0;    // degrees
    float radius = 0;   // metres
    double offset = 0;  // metres from the common centre to the ellipse's
};
MemberOrbit CalculateOrbit(int i, float smaxis, float ecc, float mass1, float mass2);

// How much narrower than long an ellipse of that eccentricity is.
float OrbitOblateness(float eccentricity);

// Gives each planet, belt or disk among `bodies` that has no orbit size one, as its SMAXIS_AU and SMAXISAVG_AU: about a
// lone host of `hostMass` solar masses, by its period where that is known; else one that `draw` gives for `smaxis`,
// or beyond the outermost of their orbits by then, so that in their order none lies on another.
void GiveMissingOrbits(const Components& bodies, std::optional<float> hostMass, float (*draw)(float smaxis),
                       float smaxis);

// The smallest orbit, in AU, of the children from the third on; 0 when they list none.
float SmallestOuterOrbit(const Components& children);
// A random orbit, in AU, for a body about a whole pair, or about one star, whose own orbit is `smaxis`.
float DrawCircumbinaryOrbit(float smaxis);
float DrawChildOrbit(float smaxis);

// Lengths are metres.
struct BeltLayout {
    float innerRadius, outerRadius, orbitRadius;
    float scaleReference;  // AU
    int asteroidCount;
    float asteroidRadiusMin, asteroidRadiusMax;
};
BeltLayout LayOutBelt(const SystemComponent& belt);

// Degrees along its orbit at which a body of the Sun stands on that day.
float SolarStartAngle(const SystemComponent& body, std::chrono::sys_days today);

}  // namespace Zentara::SectorScene::S3
