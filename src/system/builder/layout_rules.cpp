/*
 * Fills the gaps of a catalogue record with sizes, periods, masses and start positions.
 * CompleteSystemOrbit searches the component tree level by level through SetSMAxis and SetPeriod,
 * then scales the find by a power of defaultDisplacement back to the system's own level.
 * GiveMissingOrbits writes into the component records themselves, so LayOutBelt sees a made-up
 * orbit only when it runs afterwards. The functions that draw random numbers can answer
 * differently on a second call with the same input.
 */
#include "system/builder/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/kepler.h"
#include "engine/base/random.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace std::chrono;

// The children of the first two components.
Components NextLevel(const Components& components) {
    Components next;
    for (std::size_t i = 0; i < std::min<std::size_t>(components.size(), 2); ++i) {
        next.insert(next.end(), components[i]->CHILDREN.begin(), components[i]->CHILDREN.end());
    }
    return next;
}

// The find at depth 0 is already one level below the system, hence the + 1: depth 0 gives 5, depth
// 1 gives 25.
float LevelFactor(int depth) {
    return std::pow(static_cast<float>(defaultDisplacement), static_cast<float>(depth + 1));
}

// A recorded mass comes first. Without one, a star borrows its partner's mass, or counts as 0 if
// that is unknown too, while a centre of mass adds up its first two children through GetMasses,
// which throws if it has fewer.
float MassOf(const SystemComponent& member, const SystemComponent& partner) {
    if (member.MASS_SOL != UnknownRatio) return member.MASS_SOL;
    if (!IsMassCenter(member)) return partner.MASS_SOL != UnknownRatio ? partner.MASS_SOL : 0;
    const auto [first, second] = GetMasses(member.CHILDREN);
    return first + second;
}

// A made-up orbit lies at least this many times as far out as the one inside it: then neither meets the other, even
// where both are belts, which reach a tenth of their orbit to either side.
constexpr float MadeUpOrbitSpacing = 1.25f;

// In AU, of the planets, belts and disks among `bodies`.
float OutermostOrbit(const Components& bodies) {
    float outermost = 0;
    for (const auto& body : bodies) {
        if (IsSubStellar(*body))
            outermost =
                std::max({outermost, body->SMAXIS_AU, body->SMAXISAVG_AU, body->SMAXISMIN_AU, body->SMAXISMAX_AU});
    }
    return outermost;
}

// Both fields are set because EdgesOf looks at SMAXISAVG_AU before the other sizes, and
// HasOrbitSize then no longer reports the body as missing.
void GiveOrbit(SystemComponent& body, float au) {
    body.SMAXIS_AU = body.SMAXISAVG_AU = au;
}

// In AU.
struct BeltEdges {
    float inner, outer, reference;
};

// The average size wins over the recorded edges: an average of 20 gives 18 to 22 with reference
// 20. Recorded edges may come in either order, and the nearer one becomes the reference, so 3 and
// 2 give 2 to 3 with reference 2.
BeltEdges EdgesOf(const SystemComponent& belt) {
    const auto about = [](float middle, float reach) { return BeltEdges{middle - reach, middle + reach, middle}; };
    if (const float middle = std::abs(belt.SMAXISAVG_AU); middle != 0) return about(middle, middle / 10);
    const float first = std::abs(belt.SMAXISMIN_AU), second = std::abs(belt.SMAXISMAX_AU);
    if (first == 0) {
        const int middle = Random().Range(10, 30);
        return about(middle, middle / 10);
    }
    if (second == 0) return about(first, first / 10);
    return {std::min(first, second), std::max(first, second), std::min(first, second)};
}

// Days on which these bodies stood at the start of their orbits.
const std::map<std::string, year_month_day> ReferenceDates = {
    {"Mars", 2019y / 4 / 23},   {"Venus", 2019y / 7 / 19},  {"Mercury", 2020y / 8 / 10},   {"Jupiter", 2013y / 10 / 17},
    {"Saturn", 2003y / 12 / 1}, {"Ceres", 2018y / 9 / 21},  {"Uranus", 1951y / 3 / 18},    {"Neptune", 1905y / 7 / 18},
    {"Haumea", 1747y / 7 / 18}, {"Pluto", 1970y / 11 / 18}, {"Makemake", 1710y / 12 / 18}, {"Eris", 1600y / 1 / 1},
};

// Bodies outside the table count from the start of the current year, with 1 January as day 1.
int DayCount(const std::string& name, sys_days today) {
    const auto reference = ReferenceDates.find(name);
    if (reference != ReferenceDates.end()) return static_cast<int>(abs(today - sys_days(reference->second)).count());
    return static_cast<int>((today - sys_days(year_month_day(today).year() / 1 / 1)).count()) + 1;
}

}  // namespace

bool HasOrbitSize(const SystemComponent& c) {
    return c.SMAXIS_AU != 0 || c.SMAXISAVG_AU != 0 || c.SMAXISMAX_AU != 0 || c.SMAXISMIN_AU != 0;
}

// The first two components are the pair, and the larger of their sizes counts; an average enters
// as a tenth, so 30 counts as 3. If the pair gives nothing, later components are taken to circle
// it and the smallest wins: 0, 0, 8, 5 gives 5, marked circumbinary. A level without any size
// passes the search to the next, and the last level falls back to 10 AU.
SeparationEstimate SetSMAxis(const Components& components, int depth) {
    float a = 0;
    bool circumbinary = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const float size = components[i]->SMAXIS_AU, average = components[i]->SMAXISAVG_AU;
        if ((i >= 2 && a == 0) || circumbinary) {
            if (size > 0 && (a == 0 || size < a)) {
                a = size;
                circumbinary = true;
            }
        } else if (size > a) {
            a = size;
        } else if (average != 0 && (a == 0 || average < 10 * a)) {
            a = average / 10;
        }
    }
    if (a != 0) return {a, depth, circumbinary};
    const Components next = NextLevel(components);
    return next.empty() ? SeparationEstimate{10, depth, false} : SetSMAxis(next, depth + 1);
}

// The search starts from UnknownPeriodDays, so a period at or below it counts as not found. If no
// level has a longer one, that same value comes back with the depth of the last level searched.
PeriodEstimate SetPeriod(const Components& components, int depth) {
    float longest = UnknownPeriodDays;
    for (const auto& component : components) longest = std::max(longest, component->PERIOD_DAYS);
    const Components next = NextLevel(components);
    return longest != UnknownPeriodDays || next.empty() ? PeriodEstimate{longest, depth} : SetPeriod(next, depth + 1);
}

void CompleteSystemOrbit(ObjectInfo& system) {
    if (system.SMAXIS_AU == 0) {
        const SeparationEstimate found = SetSMAxis(system.COMPONENT, 0);
        const float factor = LevelFactor(found.depth);
        // An orbit about the pair is wider than the pair's separation, so it is scaled down, while
        // an orbit inside a member is scaled up: at depth 0, 10 AU gives 2 AU in the first case
        // and 50 AU in the second.
        system.SMAXIS_AU = found.foundCircumbinary ? found.au / factor : found.au * factor;
        // 250 is what the fallback of 10 AU becomes at depth 1 (10 * 25). DrawChildOrbit has its
        // own range for the 25 that replaces it.
        if (IsSingleStar(system) && system.SMAXIS_AU == 250) system.SMAXIS_AU = 25;
    }
    if (system.PERIOD_DAYS == 0) {
        const PeriodEstimate found = SetPeriod(system.COMPONENT, 0);
        system.PERIOD_DAYS = found.days * LevelFactor(found.depth);
    }
}

std::pair<float, float> GetMasses(const Components& sc) {
    if (sc.size() < 2) throw std::invalid_argument("A pair needs two components");
    const std::pair masses{MassOf(*sc[0], *sc[1]), MassOf(*sc[1], *sc[0])};
    return sc[0]->MASS_SOL == UnknownRatio && sc[1]->MASS_SOL == UnknownRatio ? std::pair{1.0f, 1.0f} : masses;
}

// The members lie on opposite sides at distances that add up to `smaxis`, the heavier one nearer
// the centre. With `smaxis` 10 and masses 3 and 1, `r` is 7.5: the even member gets 2.5 AU and the
// odd one 7.5 AU. The offsets have opposite signs. Masses that add up to 0 split the separation in
// half, which avoids a division by zero.
MemberOrbit CalculateOrbit(int i, float smaxis, float ecc, float mass1, float mass2) {
    const float r = mass1 + mass2 != 0 ? smaxis * mass1 / (mass1 + mass2) : smaxis / 2;
    if (i % 2 != 0) return {-90, r * AU_TO_Meters, r * ecc * AU_TO_Meters};
    return {90, (smaxis - r) * AU_TO_Meters, (smaxis - r) * ecc * -AU_TO_Meters};
}

float OrbitOblateness(float eccentricity) {
    // An eccentricity of 0.6 gives 0.2. The clamp keeps the root real for values above 1, which
    // give 1.
    return 1 - std::sqrt(std::max(1 - eccentricity * eccentricity, 0.0f));
}

void GiveMissingOrbits(const Components& bodies, std::optional<float> hostMass, float (*draw)(float smaxis),
                       float smaxis) {
    // The list is fixed before anything is written, since GiveOrbit changes what HasOrbitSize
    // answers.
    Components missing;
    for (const auto& body : bodies) {
        if (IsSubStellar(*body) && !HasOrbitSize(*body)) missing.push_back(body);
    }
    const bool lawful = hostMass && *hostMass > 0;
    for (const auto& body : missing) {
        if (lawful && IsKnownPeriod(body->PERIOD_DAYS))
            GiveOrbit(*body, static_cast<float>(OrbitOfPeriod(body->PERIOD_DAYS, *hostMass)));
    }
    // Measured only after the orbits found from periods are in place, so that the made-up ones
    // start beyond those as well.
    float outermost = OutermostOrbit(bodies);
    for (const auto& body : missing) {
        if (HasOrbitSize(*body)) continue;
        // With 4 AU outermost, the next made-up orbit is at least 5 AU and the one after it at
        // least 6.25 AU, whatever `draw` returns.
        outermost = std::max(draw(smaxis), outermost * MadeUpOrbitSpacing);
        GiveOrbit(*body, outermost);
    }
}

float SmallestOuterOrbit(const Components& children) {
    float smallest = 0;
    // Zero means "not recorded" for a size and "nothing found yet" for the result, so neither may
    // win the comparison.
    const auto lowers = [&smallest](float size) { return size != 0 && (smallest == 0 || smallest > size); };
    for (std::size_t i = 2; i < children.size(); ++i) {
        if (lowers(children[i]->SMAXISAVG_AU)) {
            smallest = children[i]->SMAXISAVG_AU;
        } else if (lowers(children[i]->SMAXISMIN_AU)) {
            smallest = children[i]->SMAXISMIN_AU;
        }
    }
    return smallest;
}

float DrawCircumbinaryOrbit(float smaxis) {
    // For 8 AU the range is 10 to 24 AU. The gap to the pair is at least 1 AU, and up to 0.5 AU
    // both bounds meet at `smaxis` + 1.
    return Random().Range(smaxis + std::max(1.0f, smaxis * 0.25f), smaxis + std::max(1.0f, smaxis + smaxis));
}

float DrawChildOrbit(float smaxis) {
    // For 1 AU this gives 1.25 to 3 AU. From 2 AU on the orbit lies inside `smaxis`: 10 gives 2 to
    // 2.5 AU, and 25 gives 2.5 to 6.25 AU.
    if (smaxis < 2) return Random().Range(1.25f * smaxis, 3 * smaxis);
    return Random().Range(smaxis / (smaxis == 25 ? 10 : 5), smaxis / 4);
}

BeltLayout LayOutBelt(const SystemComponent& belt) {
    const BeltEdges edges = EdgesOf(belt);
    const float middle = (edges.inner + edges.outer) / 2;
    const float sizeBasis = (middle > 1 ? std::log(middle) : middle) * AU_TO_Meters;
    // There are 300 asteroids for each AU of the middle radius, so a belt from 2 to 4 AU has 900.
    // The cap keeps the conversion to int within range.
    return {edges.inner * AU_TO_Meters,
            edges.outer * AU_TO_Meters,
            middle * AU_TO_Meters,
            edges.reference,
            static_cast<int>(std::min(middle * 300, 1e9f)),
            sizeBasis / 80,
            sizeBasis / 40};
}

float SolarStartAngle(const SystemComponent& body, sys_days today) {
    // Day 50 of a 200-day period gives 90 + 360 = 450 degrees. A period of 0 takes the fixed angle
    // instead of dividing by it.
    return body.PERIOD_DAYS == 0 ? 360 : DayCount(body.NAME, today) * 360 / body.PERIOD_DAYS + 360;
}

}  // namespace Zentara::SectorScene::S3
