/*
 * Reads the hand-written tables into trees of bodies, where a row's indentation says whose child
 * it is. ReadBody builds a body from the row's facts, some of which fetch material from the
 * sources, and Insert hangs it below the latest body one level up. Rows must therefore follow
 * their parent directly or after its other descendants.
 */
#include "tools/catalogue/systems/described.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Zentara::Catalogue {
namespace {

constexpr int IndentPerLevel = 2;
constexpr std::string_view From = "from=";
constexpr std::string_view PlanetsOf = "planets=";

// The planets circle the whole group, which also stands where their host is listed.
void AdoptPlanets(Body& group, Body& host) {
    group.children = std::move(host.children);
    host.children.clear();
    group.direction = host.direction;
    group.constellation = host.constellation;
    // So that the host does not become a system of its own as well.
    host.distancePc.reset();
}

Body ReadBody(const Row& row, Sources& sources) {
    Body body;
    // The facts apply in order. "from=" replaces the whole body, so it has to precede facts that
    // should last.
    for (const auto& fact : row.List("facts")) {
        if (fact.starts_with(From))
            body = sources.Take(fact.substr(From.size()));
        else if (fact.starts_with(PlanetsOf))
            AdoptPlanets(body, sources.Find(fact.substr(PlanetsOf.size())));
        else
            body.ApplyFact(fact);
    }
    body.name = row["name"];
    // Blank cells keep what the source or the facts gave.
    if (!row["type"].empty()) body.type = row["type"] == "System" ? MassCenter : row["type"];
    if (!row["spectrum"].empty()) body.spectrum = row["spectrum"];
    return body;
}

void Insert(std::vector<Body>& systems, int level, Body body) {
    std::vector<Body>* siblings = &systems;
    for (; level > 0; --level) {
        if (siblings->empty()) throw std::runtime_error("indented too far");
        siblings = &siblings->back().children;
    }
    siblings->push_back(std::move(body));
}

}  // namespace

std::vector<Body> ReadDescribedSystems(const std::filesystem::path& folder, Sources& sources) {
    // The set sorts the paths, as a directory is listed in no particular order.
    const std::set<std::filesystem::path> files{std::filesystem::directory_iterator(folder), {}};
    std::vector<Body> systems;
    for (const auto& file : files)
        ReadTable(file,
                  [&](const Row& row) { Insert(systems, row.Indent() / IndentPerLevel, ReadBody(row, sources)); });
    return systems;
}

}  // namespace Zentara::Catalogue
