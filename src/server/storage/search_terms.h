#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The search index holds one entry per body: the words of its names, and a tag for everything that a filter can ask.
// A word is all letters or all digits and a tag mixes both, so nothing that a user types can stand for a tag.
namespace Zentara::Storage {

// What a filter can ask of a system (up to `Figure`) or of one body.
enum class Facet {
    Kind,
    SpectralType,
    SystemType,
    Constellation,
    Figure,
    ComponentType,
    PlanetClass,
    PlanetType,
    GiantType,
    TerrestrialType,
    Zone,
    Composition,
    Atmosphere,
    Habitability,
};

// Stands before each name, so that no phrase runs from one into the next. Every entry has it.
inline constexpr const char* NameBreak = "0break";

// The columns of `measures`: solar radii, solar masses, kelvin, Earth gravities and g/cm³.
inline constexpr std::array<const char*, 5> Measures{"radius", "mass", "temp", "gravity", "density"};
inline constexpr int HighestBand = 159;

// "Boötes GJ581-b" gives "bootes", "gj", "581" and "b".
std::vector<std::string> SearchWords(std::string_view name);
// Whether a typed word is enough to stand for the longer ones that begin with it.
bool CanBeCompleted(std::string_view word);

bool IsNumber(std::string_view word);
// Marks two words of letters that stand side by side, in either order. Such words can each be in millions of
// entries without ever meeting, and the index would have to try them all.
std::string PairTag(std::string_view word, std::string_view other);

std::string Tag(Facet facet, std::string_view value);

// Measures are tagged by narrow bands, so that the index finds the few bodies whose exact value is worth testing.
int BandOf(double value);
std::string BandTag(std::string_view measure, int band);

}  // namespace Zentara::Storage
