#pragma once

#include "core/records/prelude.h"
#include "engine/scene/component.h"

namespace Zentara {

// Asks the store for its review prompt, a while after the app has decided that it is time.
class RatingPrompt : public Component {
public:
    void RequestRating(float seconds);
    static Task Rating(float seconds);
};

}  // namespace Zentara
