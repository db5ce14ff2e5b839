#pragma once

#include "core/records/prelude.h"
#include "engine/base/random.h"

namespace Zentara {

// Any entry, each as likely as the next. Throws when there is none.
template <class Item>
Item PickOf(const std::vector<Item>& list) {
    return list.at(Random().Range(0, static_cast<int>(list.size())));
}

// Up to half a turn about each axis.
inline Quat DrawHalfTurns() {
    return Euler({Random().Range(0.0f, 180.0f), Random().Range(0.0f, 180.0f), Random().Range(0.0f, 180.0f)});
}

}  // namespace Zentara
