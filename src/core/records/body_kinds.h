#pragma once

#include "core/records/system_records.h"

// What kind of body a component is. The tests overlap, so the order in which a caller asks them matters.
namespace Zentara {

bool IsSingleStar(const ObjectInfo& system);
bool IsMassCenter(const SystemComponent& body);

bool IsBlackHole(const SystemComponent& body);
bool IsMagnetar(const SystemComponent& body);
// A pulsar or any other neutron star.
bool IsPulsar(const SystemComponent& body);
bool IsWhiteDwarf(const SystemComponent& body);
// Very young or dying, and wrapped in gas.
bool IsEnvelopedStar(const SystemComponent& body);

// A planet, a moon, a belt or a disk.
bool IsSubStellar(const SystemComponent& body);
bool IsBelt(const SystemComponent& body);
bool IsGiantPlanet(const SystemComponent& body);
bool IsHotGiant(const SystemComponent& body);
bool IsPuffy(const SystemComponent& body);
// Such planets are named after their pulsar's coordinates: "B1257+12 b".
bool IsPulsarPlanetName(std::string_view name);

}  // namespace Zentara
