/*
 * Turns the server's statistics reply into catalogue totals and into rows of type and count. Both
 * readers take the first element of the reply array. GetMainType either lists a group's own rows
 * under display names or goes one level deeper and lists the sub-rows of one chosen row.
 */
#include "core/replies/statistics_reply.h"

#include "engine/base/strings.h"

namespace Zentara {
namespace {

constexpr std::pair<std::string_view, std::string_view> DisplayNames[] = {
    {"EnvelopedStar", "Young Stellar Object"}, {"Xray", "X-ray binary"},        {"VariableStar", "Variable Star"},
    {"BlackHole", "Stellar black hole"},       {"NeutronStar", "Neutron star"},
};

// Replaces each kind wherever it occurs in the text, in table order, so a later pass also sees
// what earlier ones inserted. No display name may therefore contain a kind that stands further
// down the table.
std::string Relabelled(std::string type) {
    for (const auto& [kind, displayName] : DisplayNames) type = ReplaceAll(type, kind, displayName);
    return type;
}

void GetSubTypes(const Json& rows, RecordList<DBStats>& finalStats) {
    for (const Json& row : rows.Elements())
        finalStats.push_back(std::make_shared<DBStats>(TextOf(row["TYPE"]), row["COUNT"].AsInt()));
}

}  // namespace

CatalogueTotals ReadCatalogueTotals(const Json& reply) {
    const Json totals = RequireArray(reply)[0];
    // An empty array ends here as an error, so that it cannot pass for a catalogue of zero
    // objects.
    if (!totals.IsPresent()) throw ReplyError("The reply holds no statistics");
    return {totals["Objects"].AsInt(), totals["Sectors"].AsInt(), totals["GalacticStructuresVersion"].AsInt(),
            totals["NomenclatorVersion"].AsInt()};
}

RecordList<DBStats> GetMainType(std::string_view name, const NullableString& subcategory, const Json& reply) {
    RecordList<DBStats> finalStats;
    for (const Json& row : reply[0][name]["SUBTYPES"].Elements()) {
        const std::string type = TextOf(row["TYPE"]);
        // The subcategory is compared with the raw type, before any relabelling: "BlackHole" finds
        // its sub-rows, "Stellar black hole" finds none. Without a match the list comes back empty
        // and nothing is thrown.
        if (subcategory.IsAbsent()) {
            finalStats.push_back(std::make_shared<DBStats>(Relabelled(type), row["COUNT"].AsInt()));
        } else if (type == subcategory) {
            GetSubTypes(row["SUBTYPES"], finalStats);
        }
    }
    return finalStats;
}

}  // namespace Zentara
