/*
 * Reads the source tables line by line and hands each data row to a visitor as a Row, whose cells
 * are found by column name. The first line that is neither blank nor a comment supplies the names.
 * ReadTable checks that each row has as many cells as the header, and Row's lookup relies on this
 * when it uses a column's position as the cell's index.
 */
#include "tools/catalogue/model/table.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/files.h"

namespace Zentara::Catalogue {
namespace {

std::vector<std::string> SplitCells(std::string_view line, bool csv) {
    const char separator = csv ? ',' : '|';
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a doubled quote stands for one; the extra i++ steps over the second. The
        // CSV line "a ""b"", c",d gives the cells a "b", c and d. In the other format quotes are
        // plain text.
        if (csv && quoted && line.substr(i, 2) == "\"\"")
            cells.back() += line[i++];
        else if (csv && line[i] == '"')
            quoted = !quoted;
        else if (line[i] == separator && !quoted)
            cells.emplace_back();
        else
            cells.back() += line[i];
    }
    for (auto& cell : cells) cell = std::string(Trim(cell));
    return cells;
}

}  // namespace

double ReadNumber(std::string_view text) {
    if (const auto number = ParseDouble(text)) return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

// If the header repeats a name, the first such column is used. An unknown name is an error, even
// where the cells would be empty.
const std::string& Row::operator[](std::string_view column) const {
    const auto found = std::find(columns_.begin(), columns_.end(), column);
    if (found == columns_.end()) throw std::runtime_error(fmt::format("there is no column \"{}\"", column));
    return cells_[found - columns_.begin()];
}

std::optional<double> Row::Number(std::string_view column) const {
    const std::string& cell = (*this)[column];
    return cell.empty() ? std::nullopt : std::optional(ReadNumber(cell));
}

double Row::RequiredNumber(std::string_view column) const {
    return ReadNumber((*this)[column]);
}

std::vector<std::string> Row::List(std::string_view column) const {
    std::vector<std::string> items;
    // Empty pieces are dropped, so "a; b;" gives just "a" and "b".
    for (const auto& piece : Split((*this)[column], ";"))
        if (!Trim(piece).empty()) items.emplace_back(Trim(piece));
    return items;
}

// The Row refers to the column names held here, so a visitor must copy what it needs and not keep
// the Row itself. The indent comes from the raw line because SplitCells trims the first cell.
void ReadTable(const std::filesystem::path& path, const std::function<void(const Row&)>& visit) {
    const bool csv = path.extension() == ".csv";
    std::vector<std::string> columns;
    int lineNumber = 0;
    for (const auto& line : Split(ReadFile(path), "\n")) {
        // Counted before blank lines and comments are skipped, so that the number in an error
        // matches the file.
        ++lineNumber;
        // A "#" marks a comment only as the very first character; after a space it is data.
        if (Trim(line).empty() || line.starts_with('#')) continue;
        try {
            auto cells = SplitCells(line, csv);
            if (columns.empty())
                columns = std::move(cells);
            else if (cells.size() != columns.size())
                throw std::runtime_error(fmt::format("{} cells where the header has {}", cells.size(), columns.size()));
            else
                visit(Row(columns, std::move(cells), static_cast<int>(line.find_first_not_of(' '))));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), lineNumber, error.what()));
        }
    }
}

}  // namespace Zentara::Catalogue
