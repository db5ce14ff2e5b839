/*
 * Tests how scenes are translated, cached and turned back to English. Each test scripts the
 * server's replies, opens a scene or changes the language, waits until the requests have been
 * answered, and compares the texts then shown. A reply must be scripted before the step that asks
 * for it. Caches are saved under keys that end in a scene's number, so the tests also look into
 * the saves to see what one scene leaves for another.
 */
#include "core/languages/languages.h"

#include <fmt/core.h>

#include "core/globals/common_globals.h"
#include "engine/device/device.h"
#include "support/request_test.h"

namespace Zentara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Texts = std::vector<std::string>;

// A scene whose start-up restores the stored texts, as the app's do.
struct StartUp : Component {
    void OnCreate() override { Languages::RestoreStoredTexts(); }
};

// The table and the label are filled with English before Languages and StartUp are added, so there
// are texts to work on when the stored ones are restored.
SceneDefinition SceneWith(std::string name, Texts table, std::string label) {
    return {name, [=](Object& root) {
                auto& globals = root.Add<CommonGlobals>();
                globals.OtherStrings = table;
                globals.TransText = {root.AddChild("Label").Add<Text>()};
                globals.TransText[0]->SetText(label);
                root.Add<Languages>();
                root.Add<StartUp>();
            }};
}

// Each pair is written with a comma in front, and the first comma is cut off at the end. There
// must be at least one pair, as substr(1) throws for an empty body. The texts are not escaped, so
// they must hold no quotes.
std::string Reply(std::vector<std::pair<std::string, std::string>> pairs) {
    std::string body;
    for (const auto& [english, translation] : pairs) {
        body +=
            fmt::format(R"(,{{"englishText":"{}","translations":[{{"translatedText":"{}"}}]}})", english, translation);
    }
    return "[" + body.substr(1) + "]";
}

// The scenes named by numbers are fillers that put the galaxy at position 1 and the system at 4,
// the numbers that the save keys below end in.
struct LanguagesTest : RequestTest {
    LanguagesTest()
        : RequestTest({{"0", {}},
                       SceneWith("Galaxy", {"Diameter"}, "Open clusters (3)"),
                       {"2", {}},
                       {"3", {}},
                       SceneWith("System", {"Magnetars"}, "Search")}) {
        // The language is static, and the device is shared as well, so both are reset for each
        // test.
        Languages::language = "en";
        Device() = {};
    }

    // A reply may take effect only in a later step and may set off another request, so waiting and
    // stepping take turns eight times.
    void Settle() {
        for (int frame = 0; frame < 8; ++frame, Step()) WaitForHttpCalls(std::chrono::seconds(5));
    }
    void Open(const char* scene) {
        world.LoadScene(scene);
        Settle();
    }
    void Choose(const char* code) {
        Languages::Instance().ChgLang(code);
        Settle();
    }
    static Texts Shown() { return {CommonGlobals::Other(0), CommonGlobals::Instance().TransText[0]->GetText()}; }

    void TranslateGalaxy() {
        Open("Galaxy");
        // The pairs come in another order than the scene's texts, so they have to be matched by
        // their English text.
        server.Script({{200, Reply({{"Open clusters (3)", "Offene Haufen (3)"}, {"Diameter", "Durchmesser"}})}});
        Choose("de");
    }
    const std::string systemReply = Reply({{"Search", "Suche"}, {"Magnetars", "Magnetare"}});
};

TEST_F(LanguagesTest, EachSceneShowsItsOwnTableTranslatedAlsoFromTheCache) {
    TranslateGalaxy();
    EXPECT_EQ(Languages::language, "de");
    // The label reads "Open clusters (3)", but the term is stored without its count, so it can
    // serve for other counts.
    EXPECT_EQ(Saves().Load<TextMap>("cats").ValueOr("Open clusters"), "Offene Haufen");
    // A pair that the galaxy asked for on its own, as it does for the catalogue's names.
    auto galaxyPairs = Saves().Load<TranslationPairs>("SavedTranslations1");
    galaxyPairs.push_back(std::make_shared<SaveTranslations>("Perseus Arm", "Perseus-Arm"));
    Saves().Save("SavedTranslations1", galaxyPairs);

    server.Script({{200, systemReply}});
    Open("System");
    EXPECT_THAT(Shown(), ElementsAre("Magnetare", "Suche"));
    // This key follows the scene that was opened last: it now holds the system's table, not the
    // galaxy's.
    EXPECT_THAT(Saves().Load<Texts>("OtherStrings0"), ElementsAre("Magnetare"));
    Texts galaxyKnows;
    for (const auto& pair : Saves().Load<TranslationPairs>("SavedTranslations1")) galaxyKnows.push_back(pair->ENGLISH);
    // "Search" was translated for the system, yet it is among the galaxy's pairs, and the pair
    // added by hand is still there.
    EXPECT_THAT(galaxyKnows, testing::IsSupersetOf({"Perseus Arm", "Search", "Diameter"}));

    // The server can only fail now, so the German texts must come from the cache.
    server.Script({{500}});
    Open("Galaxy");
    EXPECT_THAT(Shown(), ElementsAre("Durchmesser", "Offene Haufen (3)"));
}

TEST_F(LanguagesTest, EnglishRevertsTheTextsAndClearsTheCachesOfEveryScene) {
    TranslateGalaxy();
    server.Script({{200, systemReply}});
    Open("System");
    Open("Galaxy");
    Choose("en");
    EXPECT_THAT(Shown(), ElementsAre("Diameter", "Open clusters (3)"));
    // The galaxy is open, but the keys of the scenes 3 and 4 must be gone too.
    for (const char* key : {"TransText4", "SavedTranslations3", "SavedTranslations4", "OtherStrings0"}) {
        EXPECT_FALSE(Saves().KeyExists(key)) << key;
    }
    // The system was last shown in German, so this shows that no stored translation is restored.
    Open("System");
    EXPECT_THAT(Shown(), ElementsAre("Magnetars", "Search"));
}

TEST_F(LanguagesTest, ASceneWhoseTranslationFailedAsksAgain) {
    TranslateGalaxy();
    server.Script({{500}});
    Open("System");
    EXPECT_THAT(Shown(), ElementsAre("Magnetars", "Search"));
    // The failure must not have been stored as a result, or the second visit would not ask again.
    server.Script({{200, systemReply}});
    Open("System");
    EXPECT_THAT(Shown(), ElementsAre("Magnetare", "Suche"));
}

TEST_F(LanguagesTest, AReplyInALanguageThatWasLeftIsNotApplied) {
    Open("System");
    server.Script({{200, systemReply}});
    Languages::Instance().ChgLang("de");
    // A single step instead of Settle, so that the language changes back before the German reply
    // has been waited for.
    Step();
    Choose("en");
    EXPECT_THAT(Shown(), ElementsAre("Magnetars", "Search"));
}

TEST_F(LanguagesTest, AFirstStartTakesTheLanguageOfTheDevice) {
    Device().language = "de";
    server.Script({{200, systemReply}});
    // Nothing calls ChgLang here; opening the scene is enough to switch to the device's language.
    Open("System");
    EXPECT_EQ(Languages::language, "de");
    EXPECT_THAT(Shown(), ElementsAre("Magnetare", "Suche"));
}

TEST_F(LanguagesTest, TranslatingAgainAsksInEnglishAndTakesTheNewWording) {
    TranslateGalaxy();
    server.Script({{500}});
    Languages::Instance().ChgLangNoParams();
    Settle();
    // A failed request leaves the earlier translations in place.
    EXPECT_THAT(Shown(), ElementsAre("Durchmesser", "Offene Haufen (3)"));

    // The reply covers one of the two texts, and the other keeps its old wording.
    server.Script({{200, Reply({{"Diameter", "Weite"}})}});
    Languages::Instance().ChgLangNoParams();
    Settle();
    EXPECT_THAT(Shown(), ElementsAre("Weite", "Offene Haufen (3)"));
    // The scene shows German by now, so sending the shown text instead of the English one would be
    // caught here.
    for (const auto& request : server.Requests()) EXPECT_THAT(request.body, Not(HasSubstr("Durchmesser")));
    // Loading the scene again shows that the new wording reached the cache, not just the screen.
    Open("Galaxy");
    EXPECT_THAT(Shown(), ElementsAre("Weite", "Offene Haufen (3)"));
}

TEST_F(LanguagesTest, OnlyWholeKnownTextsAreLeftOutOfTheQueryForNewTexts) {
    TranslateGalaxy();
    // The known text is the beginning of the new one, so cutting it out of the query as a mere
    // substring would leave a stray "s".
    CommonGlobals::Instance().OtherStrings = {"Diameter", "Diameters"};
    const auto earlier = server.Requests().size();
    Languages::Instance().ChgLangNoParams();
    Settle();
    Texts bodies;
    for (const auto& request : server.Requests()) bodies.push_back(request.body);
    // Drops the requests that TranslateGalaxy made, which did ask for "Diameter".
    bodies.erase(bodies.begin(), bodies.begin() + earlier);
    // In the encoded body %3d is "=" and %26 is "&", so "Diameter%26" would be the whole known
    // word followed by another text. "Diameters" does not match it, because an "s" comes in
    // between.
    EXPECT_THAT(bodies, testing::Contains(AllOf(HasSubstr("q%3dDiameters"), Not(HasSubstr("Diameter%26")))));
}

}  // namespace
}  // namespace Zentara
