#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/service/form.h"
#include "server/storage/database.h"

namespace Zentara::Server {

// Walks through the systems that a search form's filters find, nearest first.
class Search {
public:
    // Refuses a form with anything in it but filters.
    Search(Storage::Database& database, Form filters);

    // The id of the next system's first matching body.
    std::optional<std::int64_t> Next();

private:
    Storage::Statement rows_;
    std::int64_t lastSystem_ = -1;
    bool ended_ = false;
};

}  // namespace Zentara::Server
