/*
 * Tells kinds of bodies apart by the text of their catalogue fields, and in one case by density.
 * The tests keep no state. Some compare whole texts and heed case, others look for a part of the
 * text, so a new spelling in the catalogue can change an answer.
 */
#include "core/records/body_kinds.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace Zentara {

bool IsSingleStar(const ObjectInfo& system) {
    return system.SYSTEMTYPE == "Single Star";
}

bool IsMassCenter(const SystemComponent& body) {
    return body.TYPE == "Mass Center";
}

bool IsSubStellar(const SystemComponent& body) {
    const std::string type = ToLower(body.TYPE);
    return Contains(type, "planet") || Contains(type, "disk") || Contains(type, "asteroid");
}

// All four texts also pass IsSubStellar, so a caller that tells belts from planets has to ask this
// first.
bool IsBelt(const SystemComponent& body) {
    const std::string& type = body.TYPE;
    return type == "Asteroid field" || type == "Debris disk" || type == "Dust disk" || type == "Circumbinary disk";
}

bool IsBlackHole(const SystemComponent& body) {
    return body.TYPE == "Stellar black hole";
}

// Neither text contains "pulsar" or "neutron", so IsPulsar is false for both.
bool IsMagnetar(const SystemComponent& body) {
    return body.TYPE == "Magnetar" || body.TYPE == "Soft Gamma Repeater";
}

bool IsPulsar(const SystemComponent& body) {
    const std::string type = ToLower(body.TYPE);
    return Contains(type, "pulsar") || Contains(type, "neutron");
}

bool IsWhiteDwarf(const SystemComponent& body) {
    // A spectral base such as "DA" is enough, whatever the type says.
    return body.TYPE == "White Dwarf" || body.BASE1.starts_with("D");
}

bool IsEnvelopedStar(const SystemComponent& body) {
    constexpr std::array Marks{"T Tau", "Pre-main", "Young", "Herbig", "Post-AGB"};
    return std::any_of(Marks.begin(), Marks.end(), [&](const char* mark) { return Contains(body.TYPE, mark); });
}

bool IsGiantPlanet(const SystemComponent& body) {
    return body.PLANETTYPE == "Gas Giant" || body.PLANETTYPE == "Ice Giant";
}

bool IsHotGiant(const SystemComponent& body) {
    const std::string& kind = body.PLANETSUBTYPE;
    return kind == "Hot Jupiter" || kind == "Ultra hot Jupiter" || kind == "Hot Neptune" || kind == "Ultra hot Neptune";
}

bool IsPuffy(const SystemComponent& body) {
    // Zero stands for an unknown density: 0.1 is puffy, 0.16 and 0 are not.
    return body.DENSITY != 0 && body.DENSITY < 0.16;
}

bool IsPulsarPlanetName(std::string_view name) {
    const auto digits = std::count_if(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "B1257+12 b" has six digits and a sign, so it passes. "BD+20 2457 b" has as many, and only
    // the "BD" test keeps it out.
    return (name.starts_with("J") || name.starts_with("B")) && !name.starts_with("BD") && digits >= 4 &&
           name.find_first_of("+-") != std::string_view::npos;
}

}  // namespace Zentara
