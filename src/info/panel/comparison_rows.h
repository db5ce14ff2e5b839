#pragma once

#include "info/panel/fact_rows.h"

namespace Zentara {

// One quantity of two bodies. A header has only its label.
struct ComparisonRow {
    std::string left, label, right;

    bool IsHeader() const { return left.empty() && right.empty(); }
    bool operator==(const ComparisonRow&) const = default;
};

// Sets `comp` beside the reference body `r`. What the reference's record lacks is shown as a dash.
std::vector<ComparisonRow> ComparisonRows(const SystemComponent& comp, const SystemComponent& r, bool withJupiter,
                                          const Vocabulary& words);

}  // namespace Zentara
