/*
 * Turns a flat list of catalogue stars into systems and appends them to those already there.
 * JoinPairs merges stars that are close on the sky and at similar distances into nested mass
 * centres, the closest pairs first and the brighter part in front. GroupStars then names the
 * groups from the brightest on, and NameMembers names their parts. A star needs its name before
 * TakeApart splits a row that stands for several stars, because the names of the parts derive from
 * it.
 */
#include "tools/catalogue/systems/grouping.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "tools/catalogue/model/spectrum.h"
#include "tools/catalogue/systems/sources.h"

namespace Zentara::Catalogue {
namespace {

constexpr double WidestPairAu = 5000;
constexpr double DistanceTolerance = 0.1;
// Closer than this, the second part of a composite spectrum is the companion that has a row of its own.
constexpr double BlendedRadians = Radians(30.0 / 3600);

// Two stars that belong together.
struct Pair {
    double separationAu;
    std::size_t first;
    std::size_t second;

    // Equal separations fall back on the indices, which keeps the order of merging the same on
    // every run.
    bool operator<(const Pair& other) const {
        return std::tie(separationAu, first, second) < std::tie(other.separationAu, other.first, other.second);
    }
};

// Hands out each name once, whatever its letter case.
class Names {
public:
    bool Claim(const std::string& name) { return taken_.insert(ToLower(name)).second; }

    std::string ClaimBest(const Body& body, bool forSystem) {
        for (const auto& candidate : body.names) {
            std::string name = forSystem ? WithoutPrimaryLetter(candidate) : candidate;
            if (Claim(name)) return name;
        }
        throw std::runtime_error("Every name of " + body.names.at(0) + " belongs to another star");
    }

private:
    std::unordered_set<std::string> taken_;
};

// Closest first. Pulsars take no part: those of one cluster share a position without being a system.
std::vector<Pair> FindPairs(const std::vector<Body>& stars) {
    std::vector<std::pair<double, std::size_t>> byDeclination;
    std::vector<DVec3> directions;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Filled for the pulsars too, so that the indices match those of the stars.
        directions.push_back(GalacticDirection(*stars[i].direction));
        if (stars[i].type.empty()) byDeclination.emplace_back(stars[i].direction->dec, i);
    }
    std::sort(byDeclination.begin(), byDeclination.end());

    std::vector<Pair> pairs;
    for (auto a = byDeclination.begin(); a != byDeclination.end(); ++a) {
        const double distancePc = *stars[a->second].distancePc;
        // At 10 pc, 5000 AU span 500 arcseconds or about 0.14 degrees. Two declinations never
        // differ by more than the angle between the stars, so the scan can stop at this reach
        // without losing a pair.
        const double reachDeg = Degrees(WidestPairAu / AuPerPc / distancePc);
        for (auto b = a + 1; b != byDeclination.end() && b->first - a->first <= reachDeg; ++b) {
            const double separationAu =
                AngleBetween(directions[a->second], directions[b->second]) * distancePc * AuPerPc;
            // Next to a star at 100 pc, one at 108 pc passes and one at 112 pc does not.
            if (separationAu <= WidestPairAu &&
                std::abs(*stars[b->second].distancePc / distancePc - 1) <= DistanceTolerance)
                pairs.push_back({separationAu, a->second, b->second});
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

Body MakeMassCenter(Body first, Body second) {
    Body centre{.type = MassCenter};
    centre.children.push_back(std::move(first));
    centre.children.push_back(std::move(second));
    return centre;
}

Body& Primary(Body& body) {
    return body.IsMassCenter() ? Primary(body.children.front()) : body;
}

bool Outshines(const Body& star, const Body& other) {
    constexpr double Faint = 99;
    // A star without a magnitude ranks as the faintest, and between equals the first one wins.
    return star.magnitude.value_or(Faint) <= other.magnitude.value_or(Faint);
}

void KeepOwnSpectrum(Body& star) {
    star.spectrum = SplitSpectrum(star.spectrum).front();
}

std::vector<Body> JoinPairs(std::vector<Body> stars) {
    const std::vector<Pair> pairs = FindPairs(stars);
    // Has to come before the merging, while each index still stands for a single star. Stars 3000
    // AU apart at 150 pc are 20 arcseconds apart and keep only the first part of their spectra; at
    // 50 pc it would be 60 arcseconds, and the spectra stay whole.
    for (const Pair& pair : pairs) {
        if (pair.separationAu / AuPerPc / *stars[pair.first].distancePc > BlendedRadians) continue;
        KeepOwnSpectrum(stars[pair.first]);
        KeepOwnSpectrum(stars[pair.second]);
    }

    // Each star points to the one that it was merged into, and the holder of a group points to
    // itself. Following the links leads to the holder.
    std::vector<std::size_t> joinedTo(stars.size());
    std::iota(joinedTo.begin(), joinedTo.end(), 0);
    const auto groupOf = [&](std::size_t star) {
        while (joinedTo[star] != star) star = joinedTo[star];
        return star;
    };
    // If A and B are closest and B and C come next, B leads to the group of A and B, which is
    // joined with C as a whole. The pair of A and C then finds both in one group and is skipped.
    for (const Pair& pair : pairs) {
        std::size_t bright = groupOf(pair.first);
        std::size_t faint = groupOf(pair.second);
        if (bright == faint) continue;
        // Keeps the brighter part in front at each level, so that Primary reaches the brightest
        // star of the whole group.
        if (!Outshines(Primary(stars[bright]), Primary(stars[faint]))) std::swap(bright, faint);
        stars[bright] = MakeMassCenter(std::move(stars[bright]), std::move(stars[faint]));
        joinedTo[faint] = bright;
    }

    std::vector<Body> groups;
    groups.reserve(stars.size());
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (joinedTo[i] == i) groups.push_back(std::move(stars[i]));
    return groups;
}

bool Eclipses(const Body& star) {
    const std::string& code = star.variability;
    // Codes such as EA or EW pass. EP stands for eclipses by a planet and ELL for a star distorted
    // by its companion without eclipses, so neither proves a second star in eclipse.
    return code.starts_with('E') && !code.starts_with("EP") && !code.starts_with("ELL");
}

// "Sirius" gives "Sirius A", "Sirius B" and so on; "61 Cygni B" gives "61 Cygni Ba".
std::string PartName(const std::string& whole, std::size_t index) {
    if (HasComponentLetter(whole)) return whole + static_cast<char>('a' + index);
    return whole + ' ' + static_cast<char>('A' + index);
}

// Nests the parts from the second on. For "X" with three spectra, it returns the centre "X BC"
// with the children "X B" and "X C"; with two, just the star "X B".
Body Companions(const std::string& whole, const std::vector<std::string>& spectra, std::size_t from) {
    Body star{.name = PartName(whole, from), .spectrum = spectra[from]};
    if (from + 1 == spectra.size()) return star;
    Body centre = MakeMassCenter(std::move(star), Companions(whole, spectra, from + 1));
    centre.name = PartName(whole, from) + centre.children.back().name.back();
    return centre;
}

// Replaces a row that stands for several stars by their mass centre.
void TakeApart(Body& star) {
    std::vector<std::string> spectra = SplitSpectrum(star.spectrum);
    std::optional<double> periodDays = star.companionDays;
    if (spectra.size() == 1 && Eclipses(star)) periodDays = star.variabilityDays;
    // The planet table lists the lightest companions of pulsars as planets.
    const bool unseen = star.circumbinary || Eclipses(star) || (star.companionDays && star.children.empty());
    // The empty spectrum adds a companion of which no type is known.
    if (spectra.size() == 1 && unseen) spectra.emplace_back();
    if (spectra.size() == 1) return;

    const std::string whole = star.name;
    star.name = PartName(whole, 0);
    star.spectrum = spectra.front();
    Body centre = MakeMassCenter(std::move(star), Companions(whole, spectra, 1));
    centre.name = whole;
    centre.Offer(Quantity::PeriodDays, periodDays);
    if (Body& primary = centre.children.front(); primary.circumbinary) {
        // The listed mass is that of both stars.
        centre.quantities.insert(primary.quantities.extract(Quantity::MassSol));
        // The planets circle both stars, so they move up to the centre, behind the two stars.
        std::vector<Body> planets = std::exchange(primary.children, {});
        std::move(planets.begin(), planets.end(), std::back_inserter(centre.children));
    }
    star = std::move(centre);
}

void NameMembers(Body& body, Names& names) {
    if (!body.IsMassCenter()) {
        if (body.name.empty()) body.name = names.ClaimBest(body, false);
        return TakeApart(body);
    }
    // The children go first, since a centre without a name is called after its first and last
    // child.
    for (auto& child : body.children) NameMembers(child, names);
    if (body.name.empty()) body.name = body.children.front().name + " + " + body.children.back().name;
}

}  // namespace

void GroupStars(std::vector<Body> stars, std::vector<Body>& systems) {
    Names names;
    // The systems already there keep their names, so a catalogue star has to fall back on another
    // of its own.
    for (const auto& system : systems) ForEachBody(system, [&](const Body& body) { names.Claim(body.name); });

    std::vector<Body> groups = JoinPairs(std::move(stars));
    // Where two stars share a name, the brighter keeps it.
    std::vector<Body*> byBrightness;
    for (auto& group : groups) byBrightness.push_back(&group);
    // Outshines also holds between equals, which a sort cannot use. Swapping the two and negating
    // the result gives "strictly brighter".
    std::stable_sort(byBrightness.begin(), byBrightness.end(),
                     [](Body* a, Body* b) { return !Outshines(Primary(*b), Primary(*a)); });

    systems.reserve(systems.size() + groups.size());
    for (Body* group : byBrightness) {
        Body& primary = Primary(*group);
        group->name = names.ClaimBest(primary, true);
        if (group->IsMassCenter()) {
            // Set before NameMembers, which leaves given names alone. If the primary's row is
            // itself several stars, "X A" then splits into "X Aa" and "X Ab".
            primary.name = PartName(group->name, 0);
            names.Claim(primary.name);
        }
        NameMembers(*group, names);
        systems.push_back(std::move(*group));
    }
}

}  // namespace Zentara::Catalogue
