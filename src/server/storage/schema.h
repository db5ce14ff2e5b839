#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The catalogue's file, as the tool that writes it and the server that reads it agree on it.
namespace Zentara::Storage {

inline constexpr const char* FileName = "catalogue.sqlite";

// The languages besides English.
inline constexpr std::array<const char*, 3> LanguageCodes{"es", "de", "fr"};
using Translations = std::array<std::string, LanguageCodes.size()>;

// A body's id is its system's id times this, plus its place in the system's `bodies`.
inline constexpr std::int64_t BodiesPerSystem = 256;

// System ids rise with the distance, so the search index yields hits nearest first and nothing is ever sorted.
// Replies are kept as finished JSON.
inline constexpr const char* CreateTables = R"(
    CREATE TABLE systems (id INTEGER PRIMARY KEY, name, x, y, z, distance, bodies, summary, components);
    CREATE TABLE component_names (name PRIMARY KEY, system) WITHOUT ROWID;
    CREATE VIRTUAL TABLE search USING fts5 (terms, content = '', columnsize = 0, tokenize = 'ascii');
    CREATE TABLE measures (id INTEGER PRIMARY KEY, radius, mass, temp, gravity, density);
    CREATE TABLE words (word PRIMARY KEY) WITHOUT ROWID;
    CREATE TABLE structures (type, json);
    CREATE TABLE nomenclators (type, json);
    CREATE TABLE phrases (english PRIMARY KEY, es, de, fr) WITHOUT ROWID;
    CREATE TABLE statistics (json);
)";

inline constexpr const char* CreateIndexes = R"(
    CREATE UNIQUE INDEX systems_by_name ON systems (name);
    CREATE INDEX systems_by_sector ON systems (x, y, z);
    CREATE INDEX systems_by_distance ON systems (distance);
)";

// The text of a stored, non-empty JSON object with one more member, whose value is JSON already.
inline std::string WithMember(std::string_view object, std::string_view name, std::string_view value) {
    std::string text(object.substr(0, object.size() - 1));
    return text.append(",\"").append(name).append("\":").append(value).append("}");
}

}  // namespace Zentara::Storage
