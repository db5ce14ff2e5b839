#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "server/storage/database.h"
#include "tools/catalogue/systems/star_system.h"

namespace Zentara::Catalogue {

// Writes the server's file. It appears under its name only when it is finished.
class DatabaseWriter {
public:
    DatabaseWriter(std::filesystem::path path, const Vocabulary& words);

    // Systems must come nearest first: their order in the file is the order of search results.
    void AddSystem(const StarSystem& system);
    void AddStructure(const std::string& type, const std::string& json);
    void AddNomenclatorEntry(const std::string& subtype, const std::string& json);
    // The first wording of a text stands.
    void AddPhrase(const Wording& wording);
    void Finish(const std::string& statisticsJson);

private:
    void IndexBody(std::int64_t id, const Body& body, const std::vector<std::string>& names, std::string tags);

    std::filesystem::path path_;
    std::filesystem::path unfinished_;
    const Vocabulary& words_;
    Storage::Database database_;
    Storage::Statement addSystem_;
    Storage::Statement addComponentName_;
    Storage::Statement addSearchEntry_;
    Storage::Statement addMeasures_;
    std::int64_t systemCount_ = 0;
    std::set<std::string> searchWords_;
};

}  // namespace Zentara::Catalogue
