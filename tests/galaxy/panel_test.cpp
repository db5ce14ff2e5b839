/*
 * Opens objects in the galaxy scene's information panel and checks the record it holds, the rows
 * and chart it builds, and the language of its picture captions. A test sets the current object,
 * has the panel show it and runs a moment of time before reading the result. The panel is one
 * shared instance, so what an earlier object left behind would show up here.
 */
#include "core/languages/languages.h"
#include "galaxy/panel/new_info_panel_s1.h"
#include "support/galaxy_scene_test.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

class GalaxyPanel : public GalaxySceneTest {
protected:
    void SetUp() override { Start(); }

    // Returns the record that the panel now holds; read it before opening another object.
    const ObjectInfo& Open(const std::string& name) {
        SetCurrentObject(name);
        The<NewInfoPanelS1>().ShowInfo();
        RunFor(0.1f);
        return *The<NewInfoPanelS1>().objInfo;
    }
    // Refreshing rebuilds the captions, so a change of language or of saved translations shows.
    // The object on show needs at least one picture.
    std::string FirstCaption() {
        The<NewInfoPanelS1>().RefreshImages();
        RunFor(0.1f);
        return The<NewInfoPanelS1>().imageGrid->Data[0].ListText;
    }
};

// The pick beforehand leaves another object that could leak into the panel. An unknown name is
// shown as it stands, without components or a picture button.
TEST_F(GalaxyPanel, ShowsTheCurrentObjectAndNotAnEarlierOne) {
    Pin().PickNamed("Large Magellanic Cloud");
    for (const char* name : {"Pleiades", "The Solar System", "No such star", "Perseus Arm"}) {
        const ObjectInfo& shown = Open(name);
        EXPECT_EQ(shown.NAME, name);
        EXPECT_EQ(shown.COMPONENT.empty(), shown.NAME != "The Solar System");
        EXPECT_EQ(The<NewInfoPanelS1>().ImageButton->IsActiveSelf(), shown.NAME == "Pleiades");
    }
}

// The panel's record has no type, but the tree's record must keep "Region", so the type may not be
// cleared in the tree itself.
TEST_F(GalaxyPanel, TheMilkyWayHasNoTypeRowButKeepsItsTypeInTheTree) {
    const ObjectInfo& shown = Open(KnownName::MilkyWayTitle);
    EXPECT_TRUE(shown.TYPE.IsAbsent());
    EXPECT_EQ(shown.GALAXY_CLASS, "SB");
    // Matches whether or not the word starts with a capital.
    EXPECT_THAT(shown.GALAXY_TYPE, testing::HasSubstr("piral"));
    EXPECT_EQ(Structure(KnownName::MilkyWay)->TYPE, "Region");
}

// The galaxy scene's words at those positions name a galaxy's facts.
TEST_F(GalaxyPanel, TheSolarSystemsBodiesAreDescribedInTheWordsOfABody) {
    Open(KnownName::SolarSystem);
    NewInfoPanelS1& panel = The<NewInfoPanelS1>();
    const std::pair<const char*, std::vector<std::string>> bodies[] = {{"Earth", {"Planet type", "Surface"}},
                                                                       {"Sun", {"Spectrum"}}};
    for (const auto& [body, wanted] : bodies) {
        Open(body);
        std::vector<std::string> labels;
        for (const Object* row : panel.ComponentInfoText->Children())
            labels.push_back(row->Child(FactRowPart::Label).Get<Text>().GetText());
        // The wanted labels are a minimum and further rows are allowed, but none may speak of a
        // galaxy.
        EXPECT_THAT(labels, testing::IsSupersetOf(wanted)) << body;
        EXPECT_THAT(labels, testing::Each(testing::Not(testing::AnyOf(testing::HasSubstr("Galaxy"), "Photometry"))))
            << body;
    }

    Open("Asteroid belt");
    // The statistics have to exist before a chart is chosen from them.
    panel.CreateStatistics();
    panel.ShowChart(1);
    EXPECT_EQ(panel.ChartTitle->GetText(), "Circumstellar disks");
}

TEST_F(GalaxyPanel, ACaptionIsInEnglishUnlessThePresentLanguageHasIt) {
    Open("Pleiades");
    // Taken from the tree before the language changes, as the text to fall back on.
    const std::string english = Structure("Pleiades")->IMG[0]->DESC;
    Languages::language = "de";
    EXPECT_EQ(FirstCaption(), english);

    // Pairs the English caption with its translation; the English text is what finds it.
    Saves().Save(CommonGlobals::SavedTranslationsKey(),
                 TranslationPairs{std::make_shared<SaveTranslations>(english, "Plejaden")});
    EXPECT_EQ(FirstCaption(), "Plejaden");

    Languages::language = "fr";
    // With no saved pairs the English caption is shown at once, and a translation is requested
    // from the server.
    Saves().Save(CommonGlobals::SavedTranslationsKey(), TranslationPairs());
    EXPECT_EQ(FirstCaption(), english);
    EXPECT_EQ(LastRequest().target, Endpoint::Translation);
}

}  // namespace
}  // namespace Zentara::GalaxyScene::S1
