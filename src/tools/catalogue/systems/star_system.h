#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/catalogue/model/body.h"
#include "tools/catalogue/model/vocabulary.h"

namespace Zentara::Catalogue {

// A finished system of the catalogue.
struct StarSystem {
    // The mass centre of the whole: the system's name, its orbit, and the top-level components as children.
    Body root;
    std::string type;
    double distancePc = 0;
    DVec3 positionPc{};
    std::string constellation;
    // The constellations in whose stick figures one of its stars stands.
    std::vector<std::string> figures;
    std::map<std::string, int> summary;
    std::map<std::string, int> spectralTypes;

    const std::string& Name() const { return root.name; }
    bool IsLoneStar() const { return root.children.size() == 1 && root.children.front().children.empty(); }
    // The first star that the tables place on the sky, if any.
    const Body* Primary() const;
};

// Classifies and counts the bodies of a star or a mass centre. Throws for a tree that the app could not build.
StarSystem MakeSystem(Body top, const Vocabulary& words);

// Every system of the tables below `data`, nearest first.
std::vector<StarSystem> ReadSystems(const std::filesystem::path& data, const Vocabulary& words);

}  // namespace Zentara::Catalogue
