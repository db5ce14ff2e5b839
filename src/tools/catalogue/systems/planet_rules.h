#pragma once

#include <optional>

#include "tools/catalogue/model/body.h"
#include "tools/catalogue/model/vocabulary.h"

namespace Zentara::Catalogue {

// What a planet circles, in solar units.
struct Host {
    std::optional<double> mass;
    std::optional<double> luminosity;
};

// Works out the size of an orbit from its period, or the reverse, by Kepler's third law.
void CompleteOrbit(Body& body, std::optional<double> totalMassSol);

// Fills in what follows from a planet's measurements, by the rules of docs/catalogue.md. What it has, it keeps.
void ClassifyPlanet(Body& planet, const Host& host, const Vocabulary& words);

}  // namespace Zentara::Catalogue
