#pragma once

#include <vector>

#include "tools/catalogue/model/body.h"

namespace Zentara::Catalogue {

// Appends the systems that `stars` form to `systems`, under names that none of those has.
// Stars that lie together become one system, and a row that stands for several stars is taken apart.
void GroupStars(std::vector<Body> stars, std::vector<Body>& systems);

}  // namespace Zentara::Catalogue
