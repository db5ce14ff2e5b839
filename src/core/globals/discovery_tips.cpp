/*
 * Picks one tip for a component by walking a table of conditions in order and passing over tips
 * whose key is already in the saves. It stores nothing itself: CheckTipExists saves the key after
 * showing the tip.
 */
#include "core/globals/discovery_tips.h"

#include "engine/base/strings.h"
#include "engine/store/saves.h"

namespace Zentara {

std::optional<DiscoveryTip> UnseenTip(const SystemComponent& c) {
    const bool earthlike = c.PLANETTYPE == "Earthlike";
    const bool unknownPlanet = c.PLANETTYPE == "Unknown";
    // The order is the priority: an Earthlike body with a PULSE gets "foundPulse" first, and
    // "foundEarthlike" once that key is saved.
    const std::pair<bool, DiscoveryTip> rules[] = {
        {!c.PULSE.IsAbsent(), {0, "foundPulse"}},
        {earthlike, {11, "foundEarthlike"}},
        {c.TYPE == "Planet" && Contains(c.NAME, " ") && !earthlike && !unknownPlanet, {1, "foundExoplanet"}},
        {c.TYPE == "Stellar black hole", {10, "foundBlackHole"}},
        {c.TYPE == "Magnetar" || c.TYPE == "Soft Gamma Repeater", {9, "foundMagnetar"}},
        {unknownPlanet, {13, "foundUnknownPlanet"}},
        {c.TYPE == "Circumbinary disk", {6, "foundCircDisk"}},
        {c.BASE1 == "UKN", {5, "foundUnknownStar"}},
    };
    for (const auto& [applies, tip] : rules) {
        if (applies && !Saves().KeyExists(tip.key)) return tip;
    }
    return std::nullopt;
}

}  // namespace Zentara
