/*
 * Works out from a system's record where it stands in its sector, which icons it gets and whether
 * its name is worth showing. IconsOf joins two steps whose order counts: remnants come first and
 * so supply the main icon, and the stars are then added to the same list.
 */
#include "system/sector/sector_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/nomenclators/nomenclator_store.h"

namespace Zentara::SectorScene {
namespace {

// A prefix matches only at the very start of a name. The space in "L " matters: without it
// "Lalande 21185" would count as a catalogue number.
constexpr std::string_view CataloguePrefixes[] = {"2MASS", "WISE", "UGPS", "SIMP", "CFB",   "UCA", "SAO",   "BD ",
                                                  "CD ",   "LP ",  "SCR",  "APM",  "PM ",   "L ",  "DENIS", "LAW",
                                                  "TYC",   "NLTT", "UPM",  "[",    "Stein", "Gaia"};

// From a kind of SYSTEMSUMMARY to the key of its icon, by rank.
constexpr std::pair<const char*, const char*> Remnants[] = {
    {"BlackHole", "Black Hole"}, {"NeutronStar", "Pulsar"}, {"Magnetar", "Magnetar"}};

std::vector<SystemIcon> RemnantIcons(const CountMap& summary) {
    std::vector<SystemIcon> icons;
    // The clamp turns a negative count into no icons and a count of 40 into 16.
    for (const auto& [kind, key] : Remnants)
        icons.insert(icons.end(), std::clamp(summary.ValueOr(kind), 0, MostIconsOfAKind), SystemIcon{key});
    return icons;
}

// Adds one icon for each matching key, whatever its count. The outer loop runs over the classes,
// so their order, not that of the map, decides which star comes first.
void AddStarIcons(const CountMap& types, std::vector<SystemIcon>& icons) {
    for (const auto& spectralClass : NomenclatorStore::spectralClasses) {
        if (spectralClass->CATEGORIES.empty()) continue;
        for (const auto& entry : types) {
            const std::string& key = entry.first;
            // A key can match one class by its group's code and another by its own, and must not
            // be added twice.
            if (std::ranges::count(icons, key, &SystemIcon::key) > 0) continue;
            if (spectralClass->CODE == ClassCodeOf(key) || spectralClass->CODE == key) {
                icons.push_back(
                    {key, key == "L/T/Y" ? Colors::White : NomenclatorStore::GetColor(spectralClass->CODE)});
            } else if (icons.empty() && key == "UKN") {
                // Reached only while the list is empty, so a remnant or an earlier star keeps this
                // icon out.
                icons.push_back({key, Colors::Green});
            }
        }
    }
}

}  // namespace

Vec3 OffsetInSector(const Systems& system, SectorIndex sector) {
    // A system at X 23, Y 5, Z -4 in sector (2, 0, -1) gives (23, -4, 5) - (20, -10, 0) = (3, 6,
    // 5).
    return Vec3(system.X, system.Z, system.Y) - Vec3(sector.x, sector.z, sector.y) * SectorParsecs;
}

void ShowNeighbours(const std::vector<Ref<Text>>& directions, SectorIndex sector) {
    for (int i = 0; i < std::ssize(directions); ++i) {
        // Wider than the index, so that a neighbour of the largest or smallest int does not
        // overflow.
        long long at[] = {sector.x, sector.y, sector.z};
        at[i / 2] += i % 2 ? -1 : 1;
        directions[i]->SetText(fmt::format("{}{} ({}, {}, {})", "+-"[i % 2], "XYZ"[i / 2], at[0], at[1], at[2]));
    }
}

bool IsFamiliarName(std::string_view name) {
    return std::ranges::none_of(CataloguePrefixes,
                                [name](std::string_view prefix) { return name.starts_with(prefix); });
}

std::string ClassCodeOf(const std::string& key) {
    constexpr std::pair<const char*, const char*> Groups[] = {
        {"L/T/Y", "L"}, {"W", "WR"}, {"MS/SC", "MS"}, {"D", "DA"}};
    for (const auto& [group, code] : Groups) {
        if (key == group) return code;
    }
    return key;
}

std::vector<SystemIcon> IconsOf(const Systems& system) {
    std::vector<SystemIcon> icons = RemnantIcons(system.SYSTEMSUMMARY);
    AddStarIcons(system.SPTYPES, icons);
    return icons;
}

}  // namespace Zentara::SectorScene
