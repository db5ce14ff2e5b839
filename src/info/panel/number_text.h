#pragma once

#include <string>

// Numbers as the panels show them, with the decimal mark of the device's language.
namespace Zentara {

// At most 7 significant digits: "2.64", "1E+07".
std::string GeneralText(float value);
// The same digits, never with an exponent.
std::string FixedPointText(float value);
// `value` times `factor`, with up to 15 significant digits.
std::string ProductText(float value, double factor);
std::string DecimalsText(double value, int decimals);

}  // namespace Zentara
