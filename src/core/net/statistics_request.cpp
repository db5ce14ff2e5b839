/*
 * Asks the data server for its statistics, or for the number of hits of a search when a search
 * string is given. A statistics reply fills the lists of DataRequests and the saved totals, and it
 * tells the server's nomenclator version. If that is newer than the caller's, the nomenclators are
 * downloaded next, and the caller is told only after that. Otherwise the caller hears of the
 * statistics request itself.
 */
#include "core/net/data_requests.h"
#include "core/nomenclators/nomenclator_sets.h"
#include "core/replies/statistics_reply.h"
#include "engine/base/log.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

// Ties one public list to the part of the reply that fills it. Rows without a subcategory leave it
// absent.
struct StatisticsList {
    // A reference, so an assignment through the constant table still changes the list in
    // DataRequests.
    RecordList<DBStats>& rows;
    std::string_view group;
    NullableString subcategory;
};

const StatisticsList StatisticsLists[] = {
    {DataRequests::StellarObjects, "StellarObjects"},
    {DataRequests::MagnetarTypes, "StellarObjects", "Magnetar"},
    {DataRequests::EnvelopedStarTypes, "StellarObjects", "EnvelopedStar"},
    {DataRequests::VariableStarTypes, "StellarObjects", "VariableStar"},
    {DataRequests::StarTypes, "StellarObjects", "Star"},
    {DataRequests::NeutronStarTypes, "StellarObjects", "NeutronStar"},
    {DataRequests::SpTypes, "SpTypes"},
    {DataRequests::PairTypes, "PairTypes"},
    {DataRequests::InterstellarGas, "Interstellar gas"},
    {DataRequests::Clusters, "Clusters"},
    {DataRequests::Planets, "Planets"},
    {DataRequests::CircumstellarDisks, "CircumstellarDisks"},
    {DataRequests::Groups, "Groups"},
    {DataRequests::SystemTypes, "SystemTypes"},
};

// Nothing changes until the whole reply has been read.
CatalogueTotals StoreStatistics(const Json& reply) {
    const CatalogueTotals totals = ReadCatalogueTotals(reply);
    std::vector<RecordList<DBStats>> rows;
    // Gathered in a local first: if reading one group throws, the public lists and the saved
    // totals are still the old ones.
    for (const StatisticsList& list : StatisticsLists) rows.push_back(GetMainType(list.group, list.subcategory, reply));

    Saves().Save("GStructVerServer", totals.structuresVersion);
    Saves().Save("ObjectsCount", totals.objects);
    Saves().Save("SectorsCount", totals.sectors);
    // The rows were gathered in the order of StatisticsLists, so the same index fits both.
    for (std::size_t i = 0; i < rows.size(); ++i) StatisticsLists[i].rows = std::move(rows[i]);
    return totals;
}

Task CountSearchHits(std::string uri, const std::string& searchString, Completion action) {
    Form form;
    form.Add("searchString", searchString);
    const auto store = [](const std::string& body) {
        // The count is read before Save is called, so a reply that is not an object leaves the
        // last count in place.
        Saves().Save("SearchResultsCount", RequireObject(Json::Parse(body))["count"].AsInt());
    };
    return RunRequest(ServerRequest(std::move(uri), ReplyCap::Statistics, form), store, std::move(action));
}

Task DownloadNomenclators(std::string language, std::vector<std::string> subtypes, int version, Completion action) {
    const auto recordVersion = [version, action](bool downloaded) {
        // The version is recorded only once the nomenclators are stored; after a failed download
        // the recorded one stays as it was.
        downloaded ? Saves().Save("NomVer", version) : Log("Error when loading nomenclators.");
        action(downloaded);
    };
    return DataRequests::POSTNomList(ServerUri(Endpoint::Nomenclators), std::move(language), "NOM", std::move(subtypes),
                                     recordVersion);
}

Task RefreshStatistics(std::string uri, std::string language, NomenclatorVersion held, Completion action) {
    const std::vector<std::string> subtypes = NomenclatorSet(held.Value);
    std::optional<int> newerVersion;
    const auto store = [&](const std::string& body) {
        const int version = StoreStatistics(Json::Parse(body)).nomenclatorVersion;
        // With 4 held and 5 on the server a download follows; with 5 on both sides, or with no
        // subtypes to ask for, none does.
        if (!subtypes.empty() && version > held.Key) newerVersion = version;
    };
    // Runs after `store`, so it knows whether a download follows. In that case it keeps silent,
    // and the download reports instead. A failed request leaves newerVersion unset, so its failure
    // is passed on.
    const auto reportUnlessDownloading = [&](bool succeeded) {
        if (!newerVersion) action(succeeded);
    };
    Task statistics = RunRequest(ServerRequest(uri, ReplyCap::Statistics, Form()), store, reportUnlessDownloading);
    // The callbacks above refer to locals of this coroutine, and newerVersion has its final value
    // only after this wait.
    co_await statistics;
    if (!newerVersion) co_return;
    // The new statistics are already stored here and stay so even if the download fails, though
    // `action` then gets false.
    Task download = DownloadNomenclators(language, subtypes, *newerVersion, action);
    co_await download;
}

}  // namespace

Task DataRequests::POSTDBstatsV2(std::string uri, std::string language, NomenclatorVersion version,
                                 NullableString searchString, Completion action) {
    // An empty search string is not absent, so it also counts hits. This path needs neither
    // language nor version.
    if (!searchString.IsAbsent()) return CountSearchHits(std::move(uri), searchString, std::move(action));
    return RefreshStatistics(std::move(uri), std::move(language), std::move(version), std::move(action));
}

}  // namespace Zentara
