#include <algorithm>

#include "tools/catalogue/model/spectrum.h"
#include "tools/catalogue/structures/structures.h"

namespace Zentara::Catalogue {
namespace {

// Members reach beyond the listed outline, which is that of the bright core.
constexpr double OutlineFactor = 1.5;
// Parallaxes place a star no better than this share of its distance.
constexpr double DepthTolerance = 0.15;
constexpr std::size_t FewestMembers = 3;
// So many of the brightest are labelled even when they only have a catalogue number.
constexpr std::size_t AlwaysNamed = 6;

// A number in a large catalogue, such as "HD 23441" or "V1187 Tauri".
bool IsSerialName(std::string_view name) {
    return name.starts_with("HD ") || name.starts_with("HIP ") ||
           (name.starts_with('V') && name.find_first_of("0123456789") == 1);
}

Member MakeMember(const StarSystem& system, DVec3 offsetPc, const Vocabulary& words) {
    const Body& star = *system.Primary();
    const Spectrum spectrum = ParseSpectrum(star.spectrum);
    const StarClass* starClass = words.FindStarClass(spectrum.firstClass);
    return {star.hip, system.Name(), starClass ? starClass->Colour(spectrum.Subclass()) : "FFFFFF",
            star.Get(Quantity::RadiusSol).value_or(0), offsetPc};
}

DVec3 FitToPhotograph(DVec3 offset, const Structure& cluster) {
    // Perspective would shift a star that stood well before or behind the picture off its image.
    constexpr double DepthShare = 0.1;
    if (cluster.pictures.empty() || cluster.pictures.front().starfields.memberFit.empty()) return offset;
    const std::vector<double>& fit = cluster.pictures.front().starfields.memberFit;
    const double cosine = fit[1] * std::cos(Radians(fit[0])), sine = fit[1] * std::sin(Radians(fit[0]));
    return {offset.x * cosine - offset.y * sine + fit[2], offset.x * sine + offset.y * cosine + fit[3],
            offset.z * DepthShare};
}

}  // namespace

std::vector<Member> FindMembers(const Structure& cluster, const std::vector<StarSystem>& nearestFirst,
                                const Vocabulary& words) {
    if (!cluster.diameterPc) return {};
    const double distancePc = *cluster.distancePc;
    const double radiusPc = *cluster.diameterPc / 2 * OutlineFactor;
    const double depthPc = std::max(radiusPc, distancePc * DepthTolerance);
    const DVec3 axis = GalacticDirection(*cluster.direction);
    const DVec3 north = GalacticDirection({cluster.direction->ra, cluster.direction->dec + 90});
    const DVec3 east = GalacticDirection({cluster.direction->ra + 90, 0});

    std::vector<std::pair<double, Member>> byMagnitude;
    auto system = std::partition_point(nearestFirst.begin(), nearestFirst.end(), [&](const StarSystem& other) {
        return other.distancePc < distancePc - depthPc;
    });
    for (; system != nearestFirst.end() && system->distancePc <= distancePc + depthPc; ++system) {
        const DVec3 across = (system->positionPc / system->distancePc - axis) * distancePc;
        if (glm::length(across) > radiusPc) continue;
        const Body* star = system->Primary();
        if (!star || star->hip == 0 || !star->magnitude) continue;
        // The errors of distance would draw the cluster out into a cigar.
        const double nearer = (distancePc - system->distancePc) * radiusPc / depthPc;
        const DVec3 offset{-glm::dot(across, east), glm::dot(across, north), nearer};
        byMagnitude.emplace_back(*star->magnitude, MakeMember(*system, FitToPhotograph(offset, cluster), words));
    }
    if (byMagnitude.size() < FewestMembers) return {};

    std::stable_sort(byMagnitude.begin(), byMagnitude.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Member> members;
    for (auto& entry : byMagnitude) {
        if (members.size() >= AlwaysNamed && IsSerialName(entry.second.name)) entry.second.name.clear();
        members.push_back(std::move(entry.second));
    }
    // A close-up opens on the stars whose size is given, and one or two do not make a cluster.
    const auto measured = [](const Member& member) { return member.radiusSol > 0; };
    if (static_cast<std::size_t>(std::count_if(members.begin(), members.end(), measured)) < FewestMembers)
        for (Member& member : members) member.radiusSol = 0;
    return members;
}

}  // namespace Zentara::Catalogue
