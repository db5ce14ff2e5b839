#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/catalogue/systems/star_system.h"

namespace Zentara::Catalogue {

// Finds the stars at the corners of stick figures. The systems must outlive it.
class FigureStars {
public:
    explicit FigureStars(std::vector<StarSystem>& systems);

    // The systems by the Hipparcos number of their star.
    std::map<int, StarSystem*> Of(const Figure& figure) const;

private:
    // A star that the eye can see.
    struct Visible {
        DVec3 direction;
        double magnitude;
        int hip;
        StarSystem* system;
    };
    std::vector<Visible> stars_;
};

}  // namespace Zentara::Catalogue
