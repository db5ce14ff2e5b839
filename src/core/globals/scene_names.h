/*
 * The names that scenes are loaded by. A stored "ChooseScene" is compared with them, so a changed
 * spelling no longer matches choices saved earlier.
 */
#pragma once

namespace Zentara::SceneName {

inline constexpr const char* Start = "Start";
inline constexpr const char* Galaxy = "Scene 1 - Galaxy";
inline constexpr const char* System = "Scene 3 - System";
inline constexpr const char* LegacyGalaxy = "Scene 1 - Galaxy - OLD";
inline constexpr const char* LegacyTransition = "Transition Scene - OLD";
inline constexpr const char* LegacySector = "Scene 2 - Sector - OLD";

}  // namespace Zentara::SceneName
