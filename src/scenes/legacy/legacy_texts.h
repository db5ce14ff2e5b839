#pragma once

#include "scenes/shared/text_tables.h"

namespace Zentara::Scenes {

// The OtherStrings of all three legacy scenes.
TextTable LegacyOtherStrings();

}  // namespace Zentara::Scenes
