/*
 * Posts search forms to the service that the fixture supplies and checks the bodies, systems,
 * order and counts in the replies. The fixture's helpers build the form, read the page and reduce
 * it to system names, so that a test can state its expectation as a plain list. The query text in
 * a page leads to the second step: it goes back to the statistics endpoint, which counts the same
 * search separately.
 */
#include "core/replies/system_reply.h"
#include "engine/base/strings.h"
#include "support/service_test.h"

namespace Zentara {
namespace {

using testing::ElementsAre;

class SearchTest : public ServiceTest {
protected:
    // The filters join the form as they stand, so an ampersand in them starts a new field:
    // "constellation=Lyra" is sent as "skip=0&limit=5&constellation=Lyra".
    SearchPage Page(const std::string& filters, int skip = 0, int limit = 5) const {
        return ReadSearchReply(Post(
            "/SearchObjects3", "skip=" + std::to_string(skip) + "&limit=" + std::to_string(limit) + "&" + filters));
    }

    // Gives the system's name and not the body's, in page order: a hit on Proxima Centauri appears
    // here as "Alpha Centauri".
    static std::vector<std::string> Names(const SearchPage& page) {
        std::vector<std::string> names;
        for (const auto& hit : page.hits) names.push_back(hit->SYSTEMNAME);
        return names;
    }

    // Percent signs must be escaped before ampersands. "a%&b" becomes "a%25&b" and then
    // "a%25%26b"; the other way round, the new "%26" would itself turn into "%2526".
    int CountLater(const SearchPage& page) const {
        return Post("/DBStatsV2", "searchString=" + ReplaceAll(ReplaceAll(page.query, "%", "%25"), "&", "%26"))["count"]
            .AsInt();
    }
};

// Compares the first hit alone, so each row names the nearest body that passes its filters. A
// search without hits counts as an empty name and fails, since no row expects one.
TEST_F(SearchTest, EveryFilterFindsItsNearestBody) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Sun"},
        {"sysSummary[0]=BlackHole", "Gaia BH1 black hole"},
        {"sysSummary[0]=VariableStar&sysSummary[1]=EnvelopedStar", "Rigil Kentaurus"},
        {"sysSummary[0]=NeutronStar&sysSummary[1]=Planet", "PSR J2322-2650"},
        {"spTypes[0]=D&spTypes[1]=L/T/Y", "Luhman 16 A"},
        {"spTypes[0]=M&terrestrialType[0]=Earthlike", "Proxima Centauri b"},
        {"componentType[0]=Debris disk", "Epsilon Eridani disk"},
        {"systemType[0]=Quaternary system", "Mu Herculis Aa"},
        {"constellation=Lyra", "Vega"},
        {"constellation=Ophiuchus&extConst=Ophiuchus", "Barnard's Star"},
        {"extConst=Canis Major", "Sirius A"},
        {"catalog=GJ&designation=551", "Proxima Centauri"},
        {"catalog=HD&designation=172167", "Vega"},
        {"distanceMin=2.6&distanceMax=2.65", "Sirius A"},
        {"radiusMin=700", "Betelgeuse"},
        {"radiusMax=0.00002", "Phobos"},
        {"massMin=2.05&massMax=2.07", "Sirius A"},
        {"tempMin=736&tempMax=737", "Venus"},
        {"gravityMin=2.5&gravityMax=3", "Jupiter"},
        {"densityMax=0.7", "Saturn"},
        {"densityMin=5.5", "Earth"},
        {"planetClass[0]=Neptunian", "Uranus"},
        {"planetType[0]=Gas Giant", "Jupiter"},
        {"giantType[0]=Hot Jupiter&name=\"51 Peg\"", "51 Pegasi b"},
        {"zoneClass[0]=Warm&planetClass[0]=Subterran", "Mars"},
        {"compositionClass[0]=Water-gas", "Uranus"},
        {"atmosphereClass[0]=No atmosphere", "Mercury"},
        {"habitableClass[0]=Mesoplanet", "Earth"},
    };
    for (const auto& [filters, name] : cases) {
        const SearchPage page = Page(filters);
        EXPECT_EQ(page.hits.empty() ? "" : page.hits[0]->NAME, name) << filters;
    }
}

TEST_F(SearchTest, NamesMatchComponentsAndDesignations) {
    // Quotes keep the words in order: Ceti Tau finds Tau Ceti without them and nothing with them.
    // A quote left open is still accepted, and text that looks like query syntax finds nothing
    // rather than failing.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"\"proxima\"", {"Alpha Centauri"}},
        {"\"Betel\"", {"Betelgeuse"}},
        {"\"Kepler-22\"", {"Kepler-22"}},
        {"\"Alpha Boötis", {"Arcturus"}},
        {"\"alpha bootis\"", {"Arcturus"}},
        {"\"barnards star\"", {"Barnard's Star"}},
        {"gj581", {"GJ 581"}},
        {"HD 10180", {"HD 10180"}},  // and not HIP 10180, which has an HD number too
        {"Ceti Tau", {"Tau Ceti"}},
        {"\"Ceti Tau\"", {}},
        {"???", {}},
        {"Vega\" OR \"Sirius", {}},
        {"x'); DROP TABLE systems; --", {}},
    };
    for (const auto& [name, systems] : cases) EXPECT_EQ(Names(Page(std::string("name=") + name)), systems) << name;
}

TEST_F(SearchTest, PlanetFiltersAskForOnePlanetThatMeetsThemAll) {
    // A distance of zero leaves the Solar System alone, so the count can only be 1 or 0.
    EXPECT_EQ(Page("distanceMax=0&zoneClass[0]=Cold&planetType[0]=Gas Giant").count, 1);
    EXPECT_EQ(Page("distanceMax=0&zoneClass[0]=Hot&planetType[0]=Gas Giant").count, 0);
    // Limits that cross are an empty search, not a bad request.
    EXPECT_EQ(Page("distanceMin=5&distanceMax=4").count, 0);
    EXPECT_EQ(Page("massMin=5&massMax=1").count, 0);
}

TEST_F(SearchTest, PagesRunNearestFirstAndCountEachSystemOnce) {
    const std::string filters = "sysSummary[0]=Planet&distanceMax=10";
    // One page must hold the whole result here, or the count and the number of hits would differ.
    const SearchPage all = Page(filters, 0, 1000);
    EXPECT_EQ(all.count, std::ssize(all.hits));
    EXPECT_EQ(CountLater(all), all.count);
    EXPECT_TRUE(std::is_sorted(all.hits.begin(), all.hits.end(),
                               [](auto& a, auto& b) { return a->DISTANCE_PC < b->DISTANCE_PC; }));
    EXPECT_THAT(Names(Page(filters, 0, 2)), ElementsAre("The Solar System", "Alpha Centauri"));

    std::vector<std::string> paged;
    // Runs past the end on purpose: with 12 systems the skips are 0, 5, 10 and 15, and the last
    // page is empty. A system repeated or lost where two pages meet would make the lists differ.
    for (int skip = 0; skip < all.count + 5; skip += 5)
        for (const auto& name : Names(Page(filters, skip))) paged.push_back(name);
    EXPECT_EQ(paged, Names(all));
}

TEST_F(SearchTest, ALargeCountIsPendingAndThenAgreesWithTheStatistics) {
    const SearchPage page = Page("systemType[0]=Single Star");
    // The page carries a marker in place of a number, and the real count comes from posting its
    // query.
    EXPECT_EQ(page.count, PendingCount);
    // Relies on single stars being the first subtype of the first entry in the statistics for an
    // empty search.
    EXPECT_EQ(CountLater(page),
              Post("/DBStatsV2", "")[std::size_t{0}]["SystemTypes"]["SUBTYPES"][std::size_t{0}]["COUNT"].AsInt());
}

}  // namespace
}  // namespace Zentara
