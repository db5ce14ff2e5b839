/*
 * Maps English texts to their translations, filled through Add and ReadFolder and read through
 * Translate. Later additions win language by language, so the order of loading matters. Nothing
 * here locks, so no thread may add while another translates.
 */
#include "server/service/phrase_book.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace Zentara::Server {
namespace {

using namespace Engine;

// ReadFolder splits at real tabs and line breaks, so a cell has to spell them with a backslash.
std::string Unescape(std::string_view cell) {
    return ReplaceAll(ReplaceAll(cell, "\\n", "\n"), "\\t", "\t");
}

}  // namespace

void PhraseBook::Add(const std::string& english, const Storage::Translations& translations) {
    auto& known = phrases_[english];
    for (std::size_t i = 0; i < known.size(); ++i)
        if (!translations[i].empty()) known[i] = translations[i];
}

void PhraseBook::ReadFolder(const std::filesystem::path& folder) {
    // A directory is listed in no fixed order; the set sorts the paths, so that the same file wins
    // in every run.
    for (const auto& file : std::set<std::filesystem::path>{std::filesystem::directory_iterator(folder), {}}) {
        if (file.extension() != ".tsv") continue;
        int lineNumber = 0;
        for (const auto& line : Split(ReadFile(file), "\n")) {
            ++lineNumber;
            if (line.empty() || line.starts_with('#')) continue;
            const auto cells = Split(line, "\t");
            if (cells.size() != 1 + Storage::LanguageCodes.size())
                throw std::runtime_error(fmt::format(
                    "{}:{}: expected English, Spanish, German and French, parted by tabs", file.string(), lineNumber));
            // Names its cells one by one, so a change to the number of LanguageCodes needs a
            // change here too.
            Add(Unescape(cells[0]), {Unescape(cells[1]), Unescape(cells[2]), Unescape(cells[3])});
        }
    }
}

// The result points into phrases_ and may change with the next Add of the same text.
const std::string* PhraseBook::Find(const std::string& english, std::string_view language) const {
    const auto found = phrases_.find(english);
    if (found == phrases_.end()) return nullptr;
    for (std::size_t i = 0; i < Storage::LanguageCodes.size(); ++i)
        if (language == Storage::LanguageCodes[i] && !found->second[i].empty()) return &found->second[i];
    return nullptr;
}

std::string PhraseBook::Translate(const std::string& english, std::string_view language) const {
    if (const std::string* translation = Find(english, language)) return *translation;
    const auto count = english.rfind(" (");
    // In "Region (11)" `count` is 6, so substr(8, 2) gives "11" to test, and " (11)" goes behind
    // the translation of "Region". The last character closes what " (" opened, so the length
    // cannot fall below zero.
    if (count == std::string::npos || !english.ends_with(')') ||
        !ParseInt(english.substr(count + 2, english.size() - count - 3)))
        return english;
    const std::string* translation = Find(english.substr(0, count), language);
    return translation ? *translation + english.substr(count) : english;
}

}  // namespace Zentara::Server
