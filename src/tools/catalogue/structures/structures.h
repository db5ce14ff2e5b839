#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/catalogue/systems/star_system.h"

namespace Zentara::Catalogue {

// How a photographed structure is drawn close up, in the close-up's units. A count of 0 means no such starfield.
struct Starfields {
    int nebulaCount = 0;
    std::vector<double> nebulaSize;
    std::vector<double> particleRadii;
    int starCount = 0;
    double radius = 0;
    double bias = 0;
    std::vector<double> starRadii;
    std::string gradient;
    // Lays the members on their images in the photograph: degrees anticlockwise, magnification, right and up.
    std::vector<double> memberFit;
};

// A photograph, with a caption that credits its author.
struct Picture {
    std::string sprite;
    Wording caption;
    Starfields starfields;
};

// A star of an open cluster.
struct Member {
    int hip = 0;
    // Empty for the faint ones, which get no label.
    std::string name;
    std::string colour;
    double radiusSol = 0;
    // From the cluster's centre as it is seen from the Sun: to the right, up, and towards the eye.
    DVec3 offsetPc{};
};

// A part of the Galaxy, a satellite of it, a cluster or a nebula.
struct Structure {
    std::string name;
    std::string type;
    std::string page;
    std::string morphology;
    std::string constellation;
    std::optional<SkyPoint> direction;
    std::optional<double> distancePc;
    std::optional<double> diameterPc;
    std::optional<double> magnitude;
    std::string massSol;
    std::optional<double> starsBillions;
    std::vector<Designation> designations;
    std::vector<Picture> pictures;
    std::vector<Member> members;
};

// Grouped by type, in the order of the nomenclator; within a type the photographed ones first, then by distance.
std::vector<Structure> ReadStructures(const std::filesystem::path& data, const Vocabulary& words,
                                      const std::vector<StarSystem>& systems);

// The stars that lie within the cluster's outline and at about its distance, brightest first.
std::vector<Member> FindMembers(const Structure& cluster, const std::vector<StarSystem>& nearestFirst,
                                const Vocabulary& words);

}  // namespace Zentara::Catalogue
