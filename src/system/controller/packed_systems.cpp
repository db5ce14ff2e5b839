/*
 * Loads object records and nomenclators from packed files and puts some of them into the saves.
 * The reads share one helper that turns a load without a value into an empty one, so callers test
 * for emptiness instead of an error. WithPlainStars touches neither files nor saves and only
 * reshapes the record it is given.
 */
#include "system/controller/packed_systems.h"

#include <fmt/core.h>

#include "core/globals/packed_data.h"
#include "core/nomenclators/nomenclator_store.h"
#include "core/replies/system_reply.h"
#include "engine/store/saves.h"

namespace Zentara::SectorScene {
namespace {

template <class Value>
Value ReadPacked(const std::string& path, std::string_view key) {
    return LoadPacked<Value>(path, key).value_or(Value());
}

}  // namespace

RecordList<ObjectInfo> ReadPackedSector(SectorIndex sector) {
    // x and y name the folders, z occurs only in the file name: sector (1, 2, 3) is read from
    // "LocalDB/1/2/1_2_3.bytes".
    return ReadPacked<RecordList<ObjectInfo>>(
        fmt::format("LocalDB/{0}/{1}/{0}_{1}_{2}.bytes", sector.x, sector.y, sector.z), "SavedObjects");
}

RecordList<ObjectInfo> ReadPackedComponents() {
    return ReadPacked<RecordList<ObjectInfo>>("Components.bytes", "SavedObjects");
}

RecordList<ObjectInfo> UsePackedSector(SectorIndex sector) {
    RecordList<ObjectInfo> records = ReadPackedSector(sector);
    RecordList<Systems> systems;
    for (const auto& record : records) systems.push_back(ToSectorEntry(*record));
    // Saved even when the file gave no records, so that the former sector does not stay under this
    // key.
    Saves().Save("CurrentSector", systems);
    return records;
}

void UsePackedNomenclators() {
    const auto reply = ReadPacked<std::string>("Nomenclators/S2NomsCommon.bytes", "Nomenclators");
    // With nothing to put in their place, the stored nomenclators and their version both stay.
    if (reply.empty()) return;
    NomenclatorStore::DeleteVersion();
    Saves().Save("Nomenclators", reply);
}

std::shared_ptr<ObjectInfo> WithPlainStars(ObjectInfo system) {
    system.SYSTEMTYPE = "Single Star";
    system.COMPONENT = NullableRecords<SystemComponent>::Empty();
    for (const auto& [key, count] : system.SPTYPES) {
        // The count plays no part: an entry with a count of 2 still gives one star. The stars all
        // bear the system's name, and "L/T/Y" becomes class "T" without going through ClassCodeOf.
        system.COMPONENT.push_back(NewRecord(SystemComponent{.NAME = system.NAME,
                                                             .TYPE = "Star",
                                                             .BASE1 = key == "L/T/Y" ? "T" : ClassCodeOf(key),
                                                             .RADIUS_EARTH = UnknownRatio,
                                                             .RADIUS_JUPITER = UnknownRatio,
                                                             .MASS_EARTH = UnknownRatio,
                                                             .MASS_JUPITER = UnknownRatio,
                                                             .RADIUS_SOL = UnknownRatio,
                                                             .MASS_SOL = UnknownRatio,
                                                             .PERIOD_DAYS = UnknownPeriodDays,
                                                             .CATALOGS = Absent,
                                                             .CHILDREN = Absent}));
    }
    return NewRecord(std::move(system));
}

}  // namespace Zentara::SectorScene
