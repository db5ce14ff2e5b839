/*
 * Reads systems from three replies: the details of one object, the systems of a sector and a page
 * of search hits. ReadNameAndCounts is the common base of the first two; ReadSystemTree adds
 * components, orbit and sector to it, while ReadSectorSystem adds just the position. Search hits
 * have a record type and a member table of their own.
 */
#include "core/replies/system_reply.h"

namespace Zentara {
namespace {

constexpr ReplyMember<ObjectInfo> NameMembers[] = {
    {"", "SystemName", &ObjectInfo::NAME},
    {"", "SystemType", &ObjectInfo::SYSTEMTYPE},
};

constexpr ReplyMember<ObjectInfo> PositionMembers[] = {
    {"", "X", &ObjectInfo::X},
    {"", "Y", &ObjectInfo::Y},
    {"", "Z", &ObjectInfo::Z},
    {"", "Distance_pc", &ObjectInfo::DISTANCE_PC, NotNegative},
};

constexpr ReplyMember<ObjectInfo> SectorMembers[] = {
    {"", "SECX", &ObjectInfo::SECTORX},
    {"", "SECY", &ObjectInfo::SECTORY},
    {"", "SECZ", &ObjectInfo::SECTORZ},
};

constexpr ReplyMember<ObjectInfo> OrbitMembers[] = {
    {"OrbitalMechanics", "SMAxis_au", &ObjectInfo::SMAXIS_AU, Measured},
    {"OrbitalMechanics", "Period_days", &ObjectInfo::PERIOD_DAYS, Measured},
    {"OrbitalMechanics", "Eccentricity", &ObjectInfo::ECCENTRICITY, Eccentricities},
    {"OrbitalMechanics", "Inclination_deg", &ObjectInfo::INCLINATION_DEG},
};

constexpr ReplyMember<SearchResults> HitMembers[] = {
    {"", "Name", &SearchResults::NAME},
    {"", "SystemName", &SearchResults::SYSTEMNAME},
    {"", "Distance_pc", &SearchResults::DISTANCE_PC, NotNegative},
    {"", "SECX", &SearchResults::SECX},
    {"", "SECY", &SearchResults::SECY},
    {"", "SECZ", &SearchResults::SECZ},
};

// Starts a record with catalogues and components marked absent, which differs from an empty list.
// ReadSystemTree then replaces the components, whereas a record from ReadSectorSystem keeps both
// marks.
std::shared_ptr<ObjectInfo> ReadNameAndCounts(const Json& element) {
    auto system = NewRecord(ObjectInfo{
        .CATALOGS = Absent,
        .COMPONENT = Absent,
        .SYSTEMSUMMARY = ReadSystemSummary(element),
        .SPTYPES = ReadSpectralTypeCounts(element),
    });
    ReadMembers(element, NameMembers, WhenAbsent::ReadAsEmpty, *system);
    return system;
}

std::shared_ptr<ObjectInfo> ReadObjectRecord(const Json& element) {
    auto system = ReadSystemTree(RequireObject(element), ComponentSource::Server);
    // ReadSystemTree leaves the position out, so it is added here for the one reply that needs
    // both.
    ReadMembers(element, PositionMembers, WhenAbsent::ReadAsEmpty, *system);

    // The field is touched only when the server sends a text that is not empty; otherwise the
    // record keeps the value it already had.
    if (const Json constellation = element["ExtendedConstellation"];
        constellation.IsPresent() && !TextOf(constellation).empty())
        system->CONSTELLATION = TextOf(constellation);
    return system;
}

std::shared_ptr<SearchResults> ReadHit(const Json& element) {
    auto hit = std::make_shared<SearchResults>();
    ReadMembers(element, HitMembers, WhenAbsent::ReadAsEmpty, *hit);
    hit->SYSTEMSUMMARY = ReadSystemSummary(element);
    // A hit keeps just the spectral types and drops their counts, unlike ObjectInfo, which stores
    // both.
    for (const auto& [key, count] : ReadSpectralTypeCounts(element)) hit->SPTYPES.push_back(key);
    return hit;
}

}  // namespace

std::shared_ptr<ObjectInfo> ReadObjectReply(const Json& reply) {
    const RecordList<ObjectInfo> records = ReadEach(RequireArray(reply), ReadObjectRecord);
    // The emptiness test must come first, since back() on an empty list is undefined. Every
    // element is read, but only the last one is checked for a name and returned.
    if (records.empty() || records.back()->NAME.empty()) throw ReplyError("The reply holds no object");
    return records.back();
}

std::shared_ptr<ObjectInfo> ReadSystemTree(const Json& element, ComponentSource source) {
    auto system = ReadNameAndCounts(element);
    system->COMPONENT = ReadComponents(element["SystemComponents"], source);
    // A missing orbit member leaves the field as the new record had it, while a missing sector
    // coordinate is stored as empty by the next call.
    ReadMembers(element, OrbitMembers, WhenAbsent::KeepField, *system);
    ReadMembers(element, SectorMembers, WhenAbsent::ReadAsEmpty, *system);
    return system;
}

std::shared_ptr<ObjectInfo> ReadSectorSystem(const Json& element) {
    auto system = ReadNameAndCounts(element);
    ReadMembers(element, PositionMembers, WhenAbsent::ReadAsEmpty, *system);
    return system;
}

std::shared_ptr<Systems> ToSectorEntry(const ObjectInfo& system) {
    return std::make_shared<Systems>(system.X, system.Y, system.Z, system.DISTANCE_PC, system.NAME,
                                     system.SYSTEMSUMMARY, system.SPTYPES, system.SYSTEMTYPE);
}

RecordList<Systems> ReadSectorReply(const Json& reply) {
    // Each element passes through the full ObjectInfo and is then cut down to a Systems entry, so
    // a sector from the server is built by the same two steps that are open to other callers.
    return ReadEach(RequireArray(reply), [](const Json& element) { return ToSectorEntry(*ReadSectorSystem(element)); });
}

SearchPage ReadSearchReply(const Json& reply) {
    const Json count = RequireObject(reply)["count"];
    // The count is either a number or the word "Pending", which becomes -1. Callers must test for
    // PendingCount before they calculate with the count, for example to work out a number of
    // pages.
    return {ReadEach(reply["result"], ReadHit), TextOf(reply["query"]),
            TextOf(count) == "Pending" ? PendingCount : count.AsInt()};
}

}  // namespace Zentara
