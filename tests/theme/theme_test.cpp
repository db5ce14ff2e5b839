/*
 * Builds labels, chips, sheets and fields on the test canvas and checks which of them the theme
 * recolours, hides or marks for translation. The colour scheme outlives a single case, so the
 * fixture sets it back to dark after each.
 */
#include "scenes/theme/theme.h"

#include <gmock/gmock.h>

#include "engine/ui/inspection.h"
#include "support/interface_test.h"

namespace Zentara::Theme {
namespace {

class ThemeTest : public InterfaceTest {
protected:
    ~ThemeTest() override { SetDark(true); }
};

TEST_F(ThemeTest, TheSchemeRecoloursRolesButNotColoursSetByCode) {
    Text &plain = AddLabel(canvas, "Plain"), &own = AddLabel(canvas, "Own");
    own.color = Colors::Cyan;
    Toggle& chip = AddChip(canvas, "Chip");
    chip.SetOn(true);
    // Switched off before the scheme changes, so the label has to follow it even while inactive.
    plain.Owner().SetActive(false);
    const Color darkInk = plain.color;

    SetDark(false);
    // Shows that the two schemes differ in ink; if they did not, the next check would pass without
    // any recolouring.
    EXPECT_NE(plain.color, darkInk);
    EXPECT_EQ(plain.color, ColorOf(Role::Ink));
    EXPECT_EQ(CaptionOf(chip).color, ColorOf(Role::Accent));
    EXPECT_EQ(own.color, Colors::Cyan);
}

TEST_F(ThemeTest, ASheetHidesTheLabelsUnderIt) {
    RectOf(AddLabel(canvas, "Under")).Place(Placement::Hug(Anchor::Bottom, {0, -100}));
    RectOf(AddLabel(canvas, "Clear")).Place(Placement::Hug(Anchor::Top));
    AddSheet(canvas, "View", "Title", {.fitContent = false}).view.Show();
    RunFor(0.5f);

    std::vector<std::string> seen;
    for (const VisibleLabel& label : VisibleLabels()) seen.push_back(label.text);
    EXPECT_THAT(seen, testing::ElementsAre("Clear", "Title"));
}

TEST_F(ThemeTest, OnlyFixedCaptionsAreMarkedForTranslation) {
    const Sheet sheet = AddSheet(canvas, "View", "Title");
    AddButton(sheet.body, Dynamic("Sirius"));
    AddListRow(sheet.body, "Row").detail.SetText("8.6 ly");
    AddInputField(sheet.body, "Field", "Hint").SetText("typed");
    AddDropdown(sheet.body, "Unit", {"Parsecs"});

    // The button's dynamic name, the row's detail, the typed text and the dropdown's option are
    // content rather than captions, so none of them may turn up here.
    std::vector<std::string> fixed;
    for (const FixedText* mark : canvas.FindAll<FixedText>()) fixed.push_back(mark->Owner().Get<Text>().GetText());
    EXPECT_THAT(fixed, testing::ElementsAre("Title", "Row", "Hint"));
}

}  // namespace
}  // namespace Zentara::Theme
