#pragma once

#include <string>
#include <vector>

namespace Zentara {

// Puts values[n] in place of each "{n}" of a table entry.
std::string FillFormat(std::string format, const std::vector<std::string>& values);

}  // namespace Zentara
