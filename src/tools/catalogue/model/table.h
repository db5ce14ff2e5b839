#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

namespace Zentara::Catalogue {

using namespace Engine;

// One line of a source table, addressed by the names of the header line.
class Row {
public:
    Row(const std::vector<std::string>& columns, std::vector<std::string> cells, int indent)
        : columns_(columns), cells_(std::move(cells)), indent_(indent) {}

    const std::string& operator[](std::string_view column) const;
    // None for an empty cell; anything else that is no number is an error.
    std::optional<double> Number(std::string_view column) const;
    double RequiredNumber(std::string_view column) const;
    // The pieces of a cell, parted by semicolons.
    std::vector<std::string> List(std::string_view column) const;
    int Indent() const { return indent_; }

private:
    const std::vector<std::string>& columns_;
    std::vector<std::string> cells_;
    int indent_;
};

// Reads a ".csv" table, or a hand-written one with "|" between cells and "#" before comments.
// Whatever `visit` throws is thrown on with the file and line in front.
void ReadTable(const std::filesystem::path& path, const std::function<void(const Row&)>& visit);

double ReadNumber(std::string_view text);

}  // namespace Zentara::Catalogue
