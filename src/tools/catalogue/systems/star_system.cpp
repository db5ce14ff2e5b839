/*
 * Builds the finished systems from the tables and the described systems, sorted by distance.
 * ReadSystems collects the top bodies and passes each to MakeSystem, which puts it under a mass
 * centre if it is not one. Classification then runs down the tree and hands mass and luminosity
 * back up, since planets need those of what they circle. Names, position and counts follow, and
 * the counts rely on the types set before. A system that breaks a rule on the way throws, which
 * ends the whole run.
 */
#include "tools/catalogue/systems/star_system.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "tools/catalogue/systems/described.h"
#include "tools/catalogue/systems/grouping.h"
#include "tools/catalogue/systems/planet_rules.h"
#include "tools/catalogue/systems/sources.h"
#include "tools/catalogue/systems/star_rules.h"

namespace Zentara::Catalogue {
namespace {

// Stars keep their order and come first, since the app pairs the first two; the rest go outwards.
void SortChildren(Body& body) {
    // Stars share the place -1, and the stable sort keeps them in order ahead of all distances.
    // Bodies without a distance go last.
    const auto place = [](const Body& child) {
        if (!child.IsSubStellar()) return -1.0;
        for (const auto quantity : {Quantity::AxisAu, Quantity::InnerAu, Quantity::MeanAu})
            if (const auto au = child.Get(quantity)) return *au;
        return std::numeric_limits<double>::infinity();
    };
    std::stable_sort(body.children.begin(), body.children.end(),
                     [&](const Body& a, const Body& b) { return place(a) < place(b); });
}

// Declared ahead because pairs can be nested: ClassifyPair calls this for its members, and this
// calls ClassifyPair for a mass centre.
Host ClassifyStars(Body& body, const Vocabulary& words);

Host ClassifyPair(Body& centre, const Vocabulary& words) {
    std::vector<Host> members;
    for (auto& child : centre.children)
        if (!child.IsSubStellar()) members.push_back(ClassifyStars(child, words));
    if (members.size() != 2) throw std::runtime_error(centre.name + " is not a pair");

    // The sum is only offered, so a mass listed for the centre stays and is the one used for the
    // orbit below.
    if (members[0].mass && members[1].mass)
        centre.Offer(Quantity::MassSol, RoundToDigits(*members[0].mass + *members[1].mass, 4));
    Host pair{centre.Get(Quantity::MassSol)};
    // An unknown second luminosity counts as nothing, but without the first the pair has none, and
    // its planets get no derived temperature.
    if (members[0].luminosity) pair.luminosity = *members[0].luminosity + members[1].luminosity.value_or(0);
    CompleteOrbit(centre, pair.mass);
    return pair;
}

// Classifies a star or a mass centre and all that circles it.
Host ClassifyStars(Body& body, const Vocabulary& words) {
    Host host;
    if (body.IsMassCenter()) {
        host = ClassifyPair(body, words);
    } else {
        ClassifyStar(body, words);
        // Read after ClassifyStar, so that mass and luminosity belong to a star that is already
        // classified.
        host = {body.Get(Quantity::MassSol), EstimateLuminosity(body, words)};
    }
    for (auto& child : body.children)
        if (child.type == "Planet" || child.type == "Dwarf planet") ClassifyPlanet(child, host, words);
    // Sorting waits until the planets are classified, because that may derive the axis they are
    // sorted by.
    SortChildren(body);
    return host;
}

void Place(StarSystem& system, const Vocabulary& words) {
    std::optional<SkyPoint> direction;
    std::optional<double> distancePc;
    std::string constellation;
    // Each of the three comes from the first body that has it, so they may come from different
    // bodies.
    ForEachBody(system.root, [&](const Body& body) {
        if (!direction) direction = body.direction;
        if (!distancePc) distancePc = body.distancePc;
        if (constellation.empty()) constellation = body.constellation;
    });
    // At distance zero, where the Sun stands, no direction is needed.
    if (!distancePc || (!direction && *distancePc > 0)) throw std::runtime_error(system.Name() + " has no position");
    system.distancePc = RoundToDigits(*distancePc, 4);
    if (*distancePc > 0) system.positionPc = GalacticDirection(*direction) * *distancePc;
    for (int axis = 0; axis < 3; ++axis) system.positionPc[axis] = RoundToDecimals(system.positionPc[axis], 3);
    system.constellation = words.ConstellationName(constellation);
}

void Count(StarSystem& system, const Vocabulary& words) {
    std::size_t stars = 0;
    // Xray is a mark rather than a count, so it stays 1 however many bodies have it. It is read
    // before mass centres are left out, so one set on a centre counts too.
    ForEachBody(system.root, [&](const Body& body) {
        if (const auto xray = body.flags.find(Flag::Xray); xray != body.flags.end() && xray->second)
            system.summary["Xray"] = 1;
        if (body.IsMassCenter()) return;
        if (const std::string& kind = words.ObjectType(body.type).kind; !kind.empty()) ++system.summary[kind];
        if (HasSpectrum(body, words)) ++system.spectralTypes[SpectralKey(body, words)];
        if (!body.IsSubStellar()) ++stars;
    });
    const auto types = words.Terms("SystemType");
    // One star takes the first term, and a number beyond the list takes the last: with three
    // terms, five stars use the third. Without any star the index wraps around and at throws.
    system.type = types.at(std::min(stars, types.size()) - 1)->wording.name;
}

// The app finds a system's bodies by their names.
void CheckNames(const StarSystem& system) {
    std::set<std::string> seen;
    // The root is left out, since MakeSystem gives it the name of the star it wraps.
    for (const auto& component : system.root.children)
        ForEachBody(component, [&](const Body& body) {
            if (!seen.insert(body.name).second)
                throw std::runtime_error(system.Name() + " has two bodies named " + body.name);
        });
}

}  // namespace

// The pointer leads into this system's own tree and holds only as long as that is not changed. It
// is null if no body but a mass centre has a direction.
const Body* StarSystem::Primary() const {
    const Body* primary = nullptr;
    ForEachBody(root, [&](const Body& body) {
        if (!primary && body.direction && !body.IsMassCenter()) primary = &body;
    });
    return primary;
}

StarSystem MakeSystem(Body top, const Vocabulary& words) {
    StarSystem system;
    if (top.IsMassCenter()) {
        system.root = std::move(top);
    } else {
        system.root = {.name = top.name, .type = MassCenter};
        system.root.children.push_back(std::move(top));
    }
    // A lone star is classified directly, because ClassifyPair demands two stars under a mass
    // centre.
    ClassifyStars(system.root.children.size() == 1 ? system.root.children.front() : system.root, words);
    CheckNames(system);
    Place(system, words);
    Count(system, words);
    return system;
}

std::vector<StarSystem> ReadSystems(const std::filesystem::path& data, const Vocabulary& words) {
    Sources sources(data, words);
    // Described systems take their bodies out of the sources first, so that only the remaining
    // ones are grouped.
    std::vector<Body> tops = ReadDescribedSystems(data / "catalogue" / "systems", sources);
    GroupStars(sources.TakeRest(), tops);

    std::vector<StarSystem> systems;
    systems.reserve(tops.size());
    for (auto& top : tops) systems.push_back(MakeSystem(std::move(top), words));
    // Assigning an empty vector lets go of the memory of the emptied bodies, which clear would
    // keep.
    tops = std::vector<Body>();

    // Systems are too large to be sorted by swapping them.
    std::vector<StarSystem*> order;
    // The pointers stay valid because systems no longer grows from here on.
    for (auto& system : systems) order.push_back(&system);
    std::sort(order.begin(), order.end(), [](const StarSystem* a, const StarSystem* b) {
        // Equal distances are settled by name, which keeps the order from depending on the sort.
        return a->distancePc != b->distancePc ? a->distancePc < b->distancePc : a->Name() < b->Name();
    });
    std::vector<StarSystem> sorted;
    sorted.reserve(order.size());
    for (StarSystem* system : order) sorted.push_back(std::move(*system));
    return sorted;
}

}  // namespace Zentara::Catalogue
