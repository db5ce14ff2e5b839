/*
 * Collects the bright stars of all systems once, sorted by brightness, and then looks up the star
 * at each corner of a figure. The entries point into the vector of systems, which must not be
 * reordered or grow while they are in use.
 */
#include "tools/catalogue/systems/figure_stars.h"

#include <algorithm>
#include <cmath>

namespace Zentara::Catalogue {
namespace {

constexpr double FaintestMagnitude = 7;
constexpr double ReachDeg = 0.05;

}  // namespace

FigureStars::FigureStars(std::vector<StarSystem>& systems) {
    for (auto& system : systems)
        ForEachBody(system.root, [&](const Body& body) {
            if (body.hip != 0 && body.magnitude && *body.magnitude <= FaintestMagnitude)
                stars_.push_back({GalacticDirection(*body.direction), *body.magnitude, body.hip, &system});
        });
    std::stable_sort(stars_.begin(), stars_.end(),
                     [](const Visible& a, const Visible& b) { return a.magnitude < b.magnitude; });
}

std::map<int, StarSystem*> FigureStars::Of(const Figure& figure) const {
    const double leastCosine = std::cos(Radians(ReachDeg));
    std::map<int, StarSystem*> found;
    for (const SkyPoint corner : figure.corners) {
        const DVec3 direction = GalacticDirection(corner);
        // The brightest come first, so the first star in reach is the one wanted. Cosines grow as
        // angles shrink, hence the "at least".
        const auto brightest = std::find_if(stars_.begin(), stars_.end(), [&](const Visible& star) {
            return glm::dot(star.direction, direction) >= leastCosine;
        });
        if (brightest != stars_.end()) found[brightest->hip] = brightest->system;
    }
    return found;
}

}  // namespace Zentara::Catalogue
