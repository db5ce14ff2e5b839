#pragma once

#include <optional>
#include <string>

#include "tools/catalogue/model/body.h"
#include "tools/catalogue/model/vocabulary.h"

namespace Zentara::Catalogue {

// Black holes and neutron stars have none.
bool HasSpectrum(const Body& body, const Vocabulary& words);

// Gives a star its type, its kind of variation and the temperatures of its class, where it has none.
void ClassifyStar(Body& star, const Vocabulary& words);

// The key under which the star counts among a system's spectral types.
std::string SpectralKey(const Body& star, const Vocabulary& words);

// In solar luminosities; good enough to tell how warm a planet is, and not published.
std::optional<double> EstimateLuminosity(const Body& star, const Vocabulary& words);

}  // namespace Zentara::Catalogue
