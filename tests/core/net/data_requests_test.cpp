/*
 * Sends data requests to a scripted server and checks three sides of them: the request as the
 * server received it, the outcomes handed to the callback, and what is left in the saves and
 * static lists. The fixture inherits the request methods together with those lists, so a test runs
 * a request through Finish and then reads the lists directly. Later requests in a test meet what
 * earlier ones stored, so the order of the calls matters.
 */
#include "core/languages/language_state.h"
#include "core/records/records.h"
#include "support/request_test.h"

namespace Zentara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DataRequestsTest : RequestTest, DataRequests {
    // The language is static and outlives a test. The translation test sets it to "fr", and
    // without this reset the tests after it would start in French.
    ~DataRequestsTest() override { LanguageState::language = "en"; }

    // The held version is measured against the NomenclatorVersion of the reply, 7 in
    // StatisticsReply. Holding 7 ends with the statistics, while 6 with a known set leads to a
    // second request.
    Task Statistics(int heldVersion, const char* set) {
        return POSTDBstatsV2(ServerUri(Endpoint::Statistics), "de", {heldVersion, set}, Absent, Note());
    }
    Task Translate(NullableString name) {
        return POSTTranslations(ServerUri(Endpoint::Translation), "de", "&q=Star&q=A b", name, Note());
    }
};

constexpr char StatisticsReply[] = R"([{"GalacticStructuresVersion":4,"Objects":100,"Sectors":9,"NomenclatorVersion":7,
    "StellarObjects":{"SUBTYPES":[{"TYPE":"BlackHole","COUNT":2},
                                  {"TYPE":"Star","COUNT":5,"SUBTYPES":[{"TYPE":"VariableStar","COUNT":3}]}]},
    "Interstellar gas":{"SUBTYPES":[{"TYPE":"Soft Xray","COUNT":1}]}}])";

TEST_F(DataRequestsTest, AnObjectNameStaysOneSegmentAndOnlyARealRecordIsStored) {
    // Unencoded, the slash, question mark and hash would split the path or end it early. Encoded,
    // the name stays one segment: / becomes %2f, ? becomes %3f, # becomes %23 and % becomes %25.
    const std::string name = "The ../x?y#50%";
    server.Script(
        {{200, R"([{"SystemName":"First"},{"SystemName":")" + name + R"(","SystemType":"Last"}])"}, {200, "[]"}});
    const std::string uri = ObjectInfoUri(name);
    Finish(GETObjectInfo(uri, Note()));
    EXPECT_EQ(log.front(), uri);
    EXPECT_EQ(LastRequest().method + LastRequest().target, "GET/ObjectInfo2/The%20..%2fx%3fy%2350%25");
    EXPECT_THAT(outcomes, ElementsAre(true));

    Finish(GETObjectInfo(uri, Note()));
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfo")->SYSTEMTYPE, "Last");
}

TEST_F(DataRequestsTest, OnlyARecordOfWhatWasAskedForIsStored) {
    constexpr char Procyon[] = R"([{"SystemName":"Procyon","SystemComponents":[{"Name":"Procyon A",
        "Catalogs":[{"Code":"NAME","Designation":"Alpha CMi"},{"Code":"HD","Designation":"61421"}],
        "Children":[{"Name":"Procyon B"}]}]}])";
    // A name fits if it belongs to the system, to a component, nested or not, or to a catalogue
    // entry. An entry with the code NAME fits by its designation, so "Alpha CMi" does, but the HD
    // number needs its code in front: "HD 61421" fits and "61421" does not. Case counts. Of two
    // records the last is judged, so Sirius followed by Vega is refused.
    const struct {
        const char* asked;
        const char* reply;
        bool describes;
    } cases[] = {
        {"Procyon", Procyon, true},
        {"Procyon B", Procyon, true},
        {"Alpha CMi", Procyon, true},
        {"HD 61421", Procyon, true},
        {"61421", Procyon, false},
        {"procyon", Procyon, false},
        {"Sirius", Procyon, false},
        {"Sirius", R"([{"SystemName":"The Solar System","SystemComponents":[{"Name":"Sun"}]}])", false},
        {"Sirius", R"([{"SystemName":"Sirius","SystemComponents":[{"Name":"Sirius A"}]},{"SystemName":"Vega"}])",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // Put back before each case, so that a refused reply shows as "Earlier" and not as what
        // the case before it stored.
        Saves().Save("ObjectInfo", NewRecord(ObjectInfo{.NAME = "Earlier"}));
        server.Script({{200, c.reply}});
        Finish(GETObjectInfo(ObjectInfoUri(c.asked), Note()));
        EXPECT_THAT(outcomes, ElementsAre(c.describes));
        EXPECT_EQ(Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfo")->NAME, c.describes ? "Procyon" : "Earlier");
    }
}

TEST_F(DataRequestsTest, AReplyLongerThanItsKindCouldBeIsRefusedUnread) {
    // A reply that would be read well but for its length, which a long text makes up.
    const auto padded = [](const std::string& head, const std::string& tail, std::size_t bytes) {
        // The filler takes the bytes that head and tail leave over, which makes the reply exactly
        // as long as asked, here one byte past the cap. The subtraction is unsigned, so bytes must
        // not be less than the two together.
        return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
    };
    const struct {
        std::function<Task()> ask;
        std::string reply;
        const char* key;
    } cases[] = {
        {[this] { return GETObjectInfo(ObjectInfoUri("Vast"), Note()); },
         padded(R"([{"SystemName":"Vast","SystemComponents":[{"Name":")", R"("}]}])", ReplyCap::ObjectRecord + 1),
         "ObjectInfo"},
        {[this] { return POSTSearchObjects(ServerUri(Endpoint::Search), 0, 5, {}, Note()); },
         padded(R"({"result":[],"count":1,"query":")", R"("})", ReplyCap::Search + 1), "SearchResults"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        server.Script({{200, c.reply}});
        Finish(c.ask());
        EXPECT_THAT(outcomes, ElementsAre(false));
        EXPECT_FALSE(Saves().KeyExists(c.key));
    }
}

TEST_F(DataRequestsTest, StatisticsFillTheListsAndDownloadNothingThatIsCurrent) {
    server.Script({{200, StatisticsReply}, {200, StatisticsReply}, {200, R"([{"Objects":1,"SystemTypes":5}])"}});
    for (const auto& [version, set] : {std::pair(7, "VantorNom"), std::pair(0, "NoSuchSet")}) {
        Finish(Statistics(version, set));
        EXPECT_THAT(outcomes, ElementsAre(true));
        EXPECT_EQ(LastRequest().method + LastRequest().target + LastRequest().body, "POST/DBStatsV2");
    }
    // The third answer fails, and the checks below still find the 100 objects of the good replies,
    // not its 1.
    Finish(Statistics(7, "VantorNom"));
    EXPECT_THAT(outcomes, ElementsAre(false));

    EXPECT_EQ(Saves().Load<int>("GStructVerServer"), 4);
    EXPECT_EQ(Saves().Load<int>("ObjectsCount"), 100);
    EXPECT_EQ(Saves().Load<int>("SectorsCount"), 9);
    // The good reply was read twice, so a size of 2 and not 4 shows that reading replaces the
    // list.
    ASSERT_EQ(StellarObjects.size(), 2u);
    EXPECT_EQ(StellarObjects[0]->TYPE, "Stellar black hole");
    EXPECT_EQ(StarTypes.at(0)->TYPE, "VariableStar");
    EXPECT_EQ(StarTypes.at(0)->COUNT, 3);
    EXPECT_EQ(InterstellarGas.at(0)->TYPE, "Soft X-ray binary");
}

TEST_F(DataRequestsTest, NewerNomenclatorsAreRecordedOnlyOnceTheyAreStored) {
    const std::string good = R"([{"SUBTYPE":"ZoneClass","NAME":"Hot"}])";
    server.Script({{200, StatisticsReply}, {200, good}});
    // Holding 6 against the server's 7 starts the download. A version recorded for a download that
    // failed would make the old nomenclators look current, so it is saved after them.
    Finish(Statistics(6, "OLDNom"));
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(LastRequest().target, "/Nomenclators");
    EXPECT_EQ(LastRequest().contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(LastRequest().body,
              "language=de&type=NOM&subtype%5b0%5d=Constellation&subtype%5b1%5d=SimbadType&subtype%5b2%5d=SpectralClass"
              "&subtype%5b3%5d=SpectralInfo&subtype%5b4%5d=SystemType&subtype%5b5%5d=YerkesClass&subtype%5b6%5d=Catalog"
              "&subtype%5b7%5d=NSType");
    EXPECT_EQ(Saves().Load<int>("NomVer"), 7);

    // The good download raised the version to 7. Back at 6, a version recorded too early in the
    // loop would show.
    Saves().Save("NomVer", 6);
    for (const FakeServer::Answer& bad :
         std::vector<FakeServer::Answer>{{500}, {200, "<html>"}, {200, "{}"}, {200, "[1]"}}) {
        server.Script({{200, StatisticsReply}, bad});
        Finish(Statistics(6, "S1Nom"));
        EXPECT_THAT(outcomes, ElementsAre(false));
        EXPECT_EQ(log.back(), "Error when loading nomenclators.");
        EXPECT_EQ(Saves().Load<int>("NomVer"), 6);
        EXPECT_EQ(Saves().Load<std::string>("Nomenclators"), good);
    }
}

TEST_F(DataRequestsTest, OnlyTheFirstPageOfASearchStoresItsQueryAndCount) {
    server.Script({{200, R"({"result":[{"Name":"b"}],"query":"q 1","count":"Pending"})"},
                   {200, R"({"result":[],"query":"other","count":3})"},
                   {200, R"({"count":123})"}});
    const std::string uri = ServerUri(Endpoint::Search);
    Finish(POSTSearchObjects(uri, 0, 200, {.systemSummary = {"BlackHole"}}, Note()));
    EXPECT_EQ(LastRequest().body, "skip=0&limit=200&sysSummary%5b0%5d=BlackHole");
    EXPECT_EQ(Saves().Load<RecordList<SearchResults>>("SearchResults").at(0)->NAME, "b");

    const SearchFilters filters{
        .spTypes = {"G", "L/T/Y"}, .name = "", .massMax = "2", .zoneClass = {"Hot"}, .giantType = {"Ice"}};
    Finish(POSTSearchObjects(uri, 5, 5, filters, Note()));
    EXPECT_EQ(LastRequest().body,
              "skip=5&limit=5&spTypes%5b0%5d=G&spTypes%5b1%5d=L%2fT%2fY&name=&massMax=2"
              "&giantType%5b0%5d=Ice&zoneClass%5b0%5d=Hot");
    EXPECT_THAT(Saves().Load<RecordList<SearchResults>>("SearchResults"), IsEmpty());
    // The "Pending" of the first page is saved as -1. The second page, with skip=5, replaced the
    // hits but not the count, which would otherwise be 3.
    EXPECT_EQ(Saves().Load<int>("SearchResultsCount"), -1);

    // The query kept from the first page now fetches the count that was pending. With a search
    // string, the reply sets SearchResultsCount and leaves ObjectsCount unsaved.
    Finish(POSTDBstatsV2(ServerUri(Endpoint::Statistics), "", {}, Saves().Load<std::string>("SearchResultsQuery"),
                         Note()));
    EXPECT_EQ(LastRequest().body, "searchString=q%201");
    EXPECT_EQ(Saves().Load<int>("SearchResultsCount"), 123);
    EXPECT_FALSE(Saves().KeyExists("ObjectsCount"));
}

TEST_F(DataRequestsTest, TranslationsReplaceTheStoredPairsUnlessTheyHaveAName) {
    server.Script({{200, R"json([{"englishText":"Nebula (12)","translations":[{"translatedText":"nébuleuse (12)"}]},
                                 {"englishText":"Arm (4)","translations":[{"translatedText":"Bras"}]}])json"}});
    const auto storedPairs = [] { return Saves().Load<RecordList<SaveTranslations>>("SavedTranslations0").size(); };
    // A named request adds to the stored pairs and reports false here, where there are none yet.
    // The one scripted answer serves all four requests with two pairs: the unnamed request stores
    // 2, the named one makes them 4, and the last one replaces them with 2.
    Finish(Translate("M42"));
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(LastRequest().body, "target=de&text=%26q%3dStar%26q%3dA%20b&name=M42");

    Finish(Translate(Absent));
    EXPECT_EQ(LastRequest().body, "target=de&text=%26q%3dStar%26q%3dA%20b");
    Finish(Translate("M42"));
    EXPECT_EQ(storedPairs(), 4u);
    Finish(Translate(Absent));
    EXPECT_EQ(storedPairs(), 2u);

    // In English the text comes back unchanged. In French the pairs are searched without their
    // counts, so "Nebula" finds "Nebula (12)" and the result has no (12) either. The whole text
    // must match, so "Neb" finds nothing.
    EXPECT_EQ(GetStringTranslation("Nebula"), "Nebula");
    LanguageState::language = "fr";
    EXPECT_EQ(GetStringTranslation("Nebula"), "Nébuleuse");
    EXPECT_EQ(GetStringTranslation("Arm"), "Bras");
    EXPECT_EQ(GetStringTranslation("Neb"), "Neb");
}

TEST_F(DataRequestsTest, TheLanguageListCallsBackOnlyWhenItFailsOrResubmits) {
    server.Script({{401}, {200, R"({"data":{"languages":[{"language":"de","name":"Deutsch"}]}})"}, {200, "<html>"}});
    // The 401 makes the request go out again, and the 200 that follows fills the list. The
    // callback gets false all the same, so false does not mean that the list is missing.
    Finish(GETGoogleLanguages("zh-CN", Note()));
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(LastRequest().target, "/GoogleLanguages/zh-CN");
    EXPECT_EQ(Saves().Load<RecordList<GoogleLanguages>>("languageList").at(0)->LANGUAGE, "Deutsch");

    Finish(GETGoogleLanguages("de", Note()));
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(languageDDList.at(0)->CODE, "de");

    Finish(GETGoogleLanguages("../DBStatsV2", Note()));
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(server.Requests().size(), 3u);
}

}  // namespace
}  // namespace Zentara
