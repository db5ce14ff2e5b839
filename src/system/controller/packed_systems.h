#pragma once

#include "system/sector/sector_rules.h"

// The packed files that stand in for the data server. A missing one is logged and reads as empty.
namespace Zentara::SectorScene {

RecordList<ObjectInfo> ReadPackedSector(SectorIndex sector);
RecordList<ObjectInfo> ReadPackedComponents();

// Stores the packed sector as "CurrentSector", and gives its records.
RecordList<ObjectInfo> UsePackedSector(SectorIndex sector);
// Replaces the stored nomenclators, and drops their version so that the server's are fetched when it is back.
void UsePackedNomenclators();

// A sector file's record as a "Single Star" system with one star for each spectral type.
std::shared_ptr<ObjectInfo> WithPlainStars(ObjectInfo system);

}  // namespace Zentara::SectorScene
