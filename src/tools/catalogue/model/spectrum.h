#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zentara::Catalogue {

inline constexpr const char* UnknownClass = "UKN";

// A value, or a range such as "2-3" or "III/IV".
struct SpectralRange {
    std::string min;
    std::string separator;
    std::string max;
};

// One star's spectral type taken apart. "G8/K0IIIe" has two classes, a luminosity class and a peculiarity.
struct Spectrum {
    std::string firstClass = UnknownClass;
    SpectralRange firstSubclass;
    std::string separator;
    std::string secondClass;
    SpectralRange secondSubclass;
    SpectralRange luminosity;
    std::vector<std::string> peculiarities;

    // The middle of the class when the type gives none.
    double Subclass() const;
};

// Reads as far as the text makes sense; a text without a class gives the unknown class.
Spectrum ParseSpectrum(std::string_view text);

// The stars of a composite type such as "A1V+DA". Always at least one.
std::vector<std::string> SplitSpectrum(std::string_view text);

}  // namespace Zentara::Catalogue
