#include "core/languages/language_state.h"
#include "support/galaxy_scene_test.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

using testing::ElementsAre;

class GalaxyLists : public GalaxySceneTest {
protected:
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (const Ref<Object>& row : Scene1Globals::categories) texts.push_back(row->Get<Text>().GetText());
        return texts;
    }
    static StructureRef Structure(const char* name, const char* type) {
        return NewRecord(GalacticObject{.TYPE = type, .NAME = name});
    }
};

// One row for each type, in the order of its first structure, with their count. In English the rows' texts are
// added to the table that is sent for translation; in another language the types' names are read back from its end.
TEST_F(GalaxyLists, ATypeHasOneRowInTheOrderOfItsFirstStructure) {
    Start();
    const auto tree = Scene1GlobalsCommon::GalacticTree;
    Scene1GlobalsCommon::GalacticTree = {Structure("A", "Open cluster"), Structure("B", "Nebula"),
                                         Structure("C", "Open cluster")};
    auto& table = CommonGlobals::Instance().OtherStrings;
    const std::size_t before = table.size();
    RaiseEvent("Create CategoryList");
    EXPECT_THAT(RowTexts(), ElementsAre("Open cluster (2)", "Nebula (1)"));
    EXPECT_THAT(std::vector(table.begin() + static_cast<long>(before), table.end()),
                ElementsAre("Open cluster (2)", "Nebula (1)"));
    EXPECT_TRUE(Saves().KeyExists("cats"));

    LanguageState::language = "de";
    CommonGlobals::firstTime = false;
    table.insert(table.end(), {"Offene Sternhaufen (2)", "Nebel (1)"});
    RaiseEvent("Create CategoryList");
    const TextMap cats = Saves().Load<TextMap>("cats");
    EXPECT_EQ(cats.ValueOr("Open cluster", ""), "Offene Sternhaufen");
    EXPECT_EQ(cats.ValueOr("Nebula", ""), "Nebel");
    LanguageState::language = "en";
    Scene1GlobalsCommon::GalacticTree = tree;
}

// A structure chosen from the grid that the view on show does not hold switches to the other view.
TEST_F(GalaxyLists, AChoiceFromTheOtherViewSwitchesToIt) {
    Start();
    long flips = 0;
    OnEvent("FlipScene").Connect(world.Root(), [&flips] { ++flips; });
    const std::tuple<const char*, const char*, bool, long> steps[] = {
        {"Open cluster", "Pleiades", true, 1},
        // The row is still open.
        {nullptr, "Pleiades", true, 1},
        {"Satellite Galaxy", "Leo I", false, 2},
    };
    for (const auto& [category, structure, onTheMap, flipped] : steps) {
        Press("Explore");
        RunFor(0.5f);
        if (category) Press(category);
        RunFor(0.5f);
        Press(structure);
        RunFor(2);
        EXPECT_EQ(Scene1Globals::is2DMap, onTheMap) << structure;
        EXPECT_EQ(flips, flipped) << structure;
    }
}

}  // namespace
}  // namespace Zentara::GalaxyScene::S1
