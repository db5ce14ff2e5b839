#pragma once

#include <optional>

#include "core/records/system_records.h"

namespace Zentara {

// A tip that is shown once: its position in TipStrings, and the key that records that it was shown.
struct DiscoveryTip {
    int index;
    const char* key;
};

// The first tip about this component that the user has not seen.
std::optional<DiscoveryTip> UnseenTip(const SystemComponent& component);

}  // namespace Zentara
