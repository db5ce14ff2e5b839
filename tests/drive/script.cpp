/*
 * Splits a script line into words and reads them as text or numbers.
 */
#include "drive/script.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/strings.h"

namespace Zentara::Drive {

Command::Command(std::string_view line) {
    // A # starts a comment only where a word would begin, so a#b stays one word.
    while (!(line = Engine::Trim(line)).empty() && line.front() != '#') {
        const bool quoted = line.front() == '"';
        line.remove_prefix(quoted ? 1 : 0);
        const std::size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == std::string_view::npos) throw std::runtime_error("a quote is not closed");
        words_.emplace_back(line.substr(0, end));
        line = end == std::string_view::npos ? "" : line.substr(end + 1);
    }
}

float Command::Number(int argument) const {
    // Text that does not parse becomes NAN, so a single test refuses it along with infinities.
    const auto number = static_cast<float>(Engine::ParseDouble(Text(argument)).value_or(NAN));
    if (!std::isfinite(number)) throw std::runtime_error("'" + Text(argument) + "' is no number");
    return number;
}

}  // namespace Zentara::Drive
