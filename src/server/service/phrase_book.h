#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/storage/schema.h"

namespace Zentara::Server {

// The translations of the app's English texts.
class PhraseBook {
public:
    // A translation that is not empty replaces the one known so far.
    void Add(const std::string& english, const Storage::Translations& translations);
    // Every ".tsv" file, in the order of their names. A line without four cells is an error that names it.
    void ReadFolder(const std::filesystem::path& folder);

    // An unknown text or language gives the text itself. A known text may be followed by a count, as in "Region (11)".
    std::string Translate(const std::string& english, std::string_view language) const;

private:
    const std::string* Find(const std::string& english, std::string_view language) const;

    std::unordered_map<std::string, Storage::Translations> phrases_;
};

}  // namespace Zentara::Server
