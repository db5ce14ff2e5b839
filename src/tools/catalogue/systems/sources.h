#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/catalogue/model/body.h"
#include "tools/catalogue/model/vocabulary.h"

namespace Zentara::Catalogue {

// The stars and pulsars of the published tables with their planets: one body each, however many tables list it.
class Sources {
public:
    Sources(const std::filesystem::path& data, const Vocabulary& words);

    // By "HIP 32349", a pulsar's name or a planet host's. Both throw when there is none, or it has been taken.
    Body& Find(const std::string& key);
    Body Take(const std::string& key);
    // Those not taken that have a distance, in the tables' order.
    std::vector<Body> TakeRest();

private:
    void Add(const std::string& key, Body body);
    void AddHost(const Row& row, const Vocabulary& words);
    std::optional<std::size_t> FindByDesignation(const Row& host) const;
    std::optional<std::size_t> FindByPosition(const Body& host, bool pulsar) const;
    std::size_t IndexOf(const std::string& key) const;

    std::deque<std::optional<Body>> bodies_;
    std::unordered_map<std::string, std::size_t> indexByKey_;
    // Stars and pulsars by declination, for finding a host among them.
    std::vector<std::pair<double, std::size_t>> byDeclination_;
};

// "HD 142 A" gives "HD 142".
std::string WithoutPrimaryLetter(std::string_view name);
// Whether the name ends in a component's letter, as "61 Cygni B" does.
bool HasComponentLetter(std::string_view name);

}  // namespace Zentara::Catalogue
