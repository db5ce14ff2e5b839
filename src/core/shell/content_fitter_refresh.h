#pragma once

#include "core/records/prelude.h"
#include "engine/ui/rect_transform.h"

namespace Zentara {

// Lays its object out at once, for code that has just changed the texts in it.
class ContentFitterRefresh : public Component {
public:
    void RefreshContentFitters() {
        if (Owner().IsActiveSelf()) RectOf(*this).RebuildLayout();
    }
};

}  // namespace Zentara
