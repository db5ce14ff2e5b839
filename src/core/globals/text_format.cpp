/*
 * Fills numbered markers in ascending order: "{0} of {1}" with "3" and "7" becomes "3 of 7".
 */
#include "core/globals/text_format.h"

#include "engine/base/strings.h"

namespace Zentara {

std::string FillFormat(std::string format, const std::vector<std::string>& values) {
    for (std::size_t n = 0; n < values.size(); ++n) {
        format = Engine::ReplaceAll(format, "{" + std::to_string(n) + "}", values[n]);
    }
    return format;
}

}  // namespace Zentara
