/*
 * Looks up encyclopedia articles on a scripted site, in two steps: a first request to the English
 * wiki asks for the links to other languages, and a second one fetches the introduction from the
 * wiki of the chosen language, or from the English one if there is no link. The result is a pair
 * of title and text, collected in intros. A failure at either step comes back as one pair of
 * absent texts.
 */
#include "core/languages/language_state.h"
#include "support/request_test.h"

namespace Zentara {
namespace {

using testing::ElementsAre;

// The last page id, 8, is the one followed. Page 3 has a French link that must not be used, so a
// French reader falls back to English.
constexpr char Links[] = R"({"query":{"pageids":["-1","3","8"],"pages":{
    "3":{"langlinks":[{"lang":"fr","*":"Wrong page"}]},
    "8":{"langlinks":[{"lang":"es","*":"Sirio"},{"lang":"de","*":"Hundsstern ä"}]}}}})";
// Page 8 comes last but is a disambiguation page, so the search goes back to page 5 and does not
// reach page 3.
constexpr char Articles[] = R"({"query":{"pageids":["3","5","8"],"pages":{
    "3":{"title":"Earlier","extract":"No."},
    "5":{"title":"Sirius","extract":"A star."},
    "8":{"title":"Sirius list","categories":[{"title":"Category:Disambiguation pages"}]}}}})";
const std::string IntroQuery =
    "/w/"
    "api.php?format=json&action=query&redirects&indexpageids=1&prop=extracts|categories&exintro=&explaintext=&titles=";

struct EncyclopediaTest : RequestTest {
    EncyclopediaTest() {
        Config().englishEncyclopediaAddress = site.Address() + "/english";
        Config().encyclopediaAddressPattern = site.Address() + "/{language}";
    }

    WikiCompletion Keep() {
        intros.clear();
        return [this](WikiIntro intro) { intros.push_back(intro); };
    }
    bool FoundNothing() const {
        return intros.size() == 1 && intros[0].first.IsAbsent() && intros[0].second.IsAbsent();
    }

    FakeServer site{FakeServer::Protocol::Http};
    std::vector<WikiIntro> intros;
};

TEST_F(EncyclopediaTest, FollowsTheLinkToTheUsersLanguage) {
    site.Script({{401}, {200, Links}, {200, Articles}});
    Finish(DataRequests::GETWikiPageLanguages("Dog%20Star|Sirius A", "de", Keep()));
    EXPECT_THAT(intros, ElementsAre(WikiIntro("Sirius", "A star.")));
    ASSERT_EQ(site.Requests().size(), 3u);
    EXPECT_EQ(site.Requests()[1].target,
              "/english/w/api.php?action=query&redirects&indexpageids=1&titles=Dog+Star%7cSirius+A"
              "&prop=langlinks&lllimit=500&format=json");
    EXPECT_EQ(site.Requests()[2].target, "/de" + IntroQuery + "Hundsstern+%c3%a4");
    EXPECT_THAT(site.Requests()[2].userAgent, testing::StartsWith("Zentara/"));
}

TEST_F(EncyclopediaTest, FallsBackToEnglishBehindANotice) {
    // The notice is put before the text, with "ssss" between them, when the reader's language has
    // no link. A reader of English gets the text alone.
    LanguageState::englishArticleNotice = [] { return "In English:"; };
    for (const auto& [language, text] : {std::pair("fr", "In English:ssssA star."), std::pair("en", "A star.")}) {
        site.Script({{200, Links}, {200, Articles}});
        Finish(DataRequests::GETWikiPageLanguages("Sirius", language, Keep()));
        EXPECT_THAT(intros, ElementsAre(WikiIntro("Sirius", text)));
        EXPECT_EQ(site.Requests().back().target, "/english" + IntroQuery + "Sirius");
    }
}

TEST_F(EncyclopediaTest, EveryFailureIsOnePairOfAbsentTexts) {
    const std::vector<FakeServer::Answer> failures = {
        {503}, {200, R"({"query":{"pageids":["-1"]}})"}, {200, R"({"query":{"pageids":["x"]}})"}};
    for (const FakeServer::Answer& failure : failures) {
        site.Script({failure});
        Finish(DataRequests::GETWikiPageLanguages("Nowhere", "de", Keep()));
        EXPECT_TRUE(FoundNothing()) << failure.body;
    }

    // An address without a scheme fails like the others, and the unchanged count shows that the
    // site was not asked.
    const std::size_t sent = site.Requests().size();
    Finish(DataRequests::GETWikiPageIntro("Sirius", "elsewhere.invalid/", true, Keep()));
    EXPECT_TRUE(FoundNothing());
    EXPECT_EQ(site.Requests().size(), sent);
}

}  // namespace
}  // namespace Zentara
