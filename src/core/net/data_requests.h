#pragma once

#include "core/net/addresses.h"
#include "core/net/request_runner.h"
#include "core/net/search_filters.h"
#include "core/records/small_records.h"

namespace Zentara {

// The nomenclator version that the caller holds, and the name of the set to download when the server's is newer.
struct NomenclatorVersion {
    int Key = 0;
    NullableString Value;
};

// An article's title (first) and introduction (second). Both are absent when there is none or the look-up failed.
using WikiIntro = std::pair<NullableString, NullableString>;
using WikiCompletion = std::function<void(WikiIntro)>;
// In an introduction, the end of the notice that the article is in English.
inline constexpr std::string_view WikiParagraphMarker = "ssss";

// The app-wide requests. The caller starts each task on its own component; the result is in the save file before
// `action` is told, and a failure leaves the save file as it was.
struct DataRequests {
    // The rows of the last statistics reply.
    static inline RecordList<DBStats> StellarObjects, SpTypes, PairTypes, InterstellarGas, Clusters, Planets,
        CircumstellarDisks, Groups, SystemTypes, MagnetarTypes, EnvelopedStarTypes, StarTypes, VariableStarTypes,
        NeutronStarTypes;
    // The selectable languages; absent until they are fetched or loaded.
    static inline NullableRecords<GoogleLanguages> languageDDList;

    // Stores "ObjectInfo". `uri` is an ObjectInfoUri. A reply that does not describe the name asked for is unreadable.
    static Task GETObjectInfo(std::string uri, Completion action);
    // For the Solar System's own request, once it has stored "ObjectInfo": keeps that record as "ObjectInfoSol", where
    // the comparisons find the Sun and its planets, when it is indeed the Solar System's.
    static void KeepSolarSystem();

    // With a search string, stores that search's "SearchResultsCount". Without, stores the totals, refills the
    // statistics lists, and downloads newer nomenclators before it reports.
    static Task POSTDBstatsV2(std::string uri, std::string language, NomenclatorVersion version,
                              NullableString searchString, Completion action);

    // Stores "SearchResults"; for the first page also "SearchResultsQuery" and "SearchResultsCount".
    static Task POSTSearchObjects(std::string uri, int skip, int limit, const SearchFilters& filters,
                                  Completion action);

    // Stores the reply's text as "Nomenclators", for CheckNomenclators to parse.
    static Task POSTNomList(std::string uri, std::string language, std::string type, std::vector<std::string> subtype,
                            Completion action);

    // `text` holds the English texts, each behind "&q=". Their pairs replace those under SavedTranslationsKey(), or
    // join them when `name` is given.
    static Task POSTTranslations(std::string uri, std::string targetLanguage, std::string text, NullableString name,
                                 Completion action);
    // Of the active scene.
    static std::string SavedTranslationsKey();
    // The translation of a name that was translated with a count behind it, as in "Nebulae (12)"; else `name`.
    static std::string GetStringTranslation(const std::string& name);

    // Fills `languageDDList` and stores "languageList". `action` hears only of failed and resubmitted requests.
    static Task GETGoogleLanguages(std::string language, Completion action);

    // The introduction in `language` where the article has that version, else in English behind a notice.
    // `pageTitle` may hold several candidates separated by "|".
    static Task GETWikiPageLanguages(std::string pageTitle, std::string language, WikiCompletion action);
    // The introduction from the site of `language`; behind the notice unless `found`.
    static Task GETWikiPageIntro(std::string pageTitle, std::string language, bool found, WikiCompletion action);
};

}  // namespace Zentara
