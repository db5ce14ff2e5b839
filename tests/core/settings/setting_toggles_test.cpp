/*
 * Runs the settings components against a test world with fresh saves, calling their methods
 * directly instead of tapping. A test adds a component beside a new Toggle, or straight into the
 * tree, and then reads widget colours, toggle states, raised events or stored keys. Where a test
 * wants a component to start from stored values, they have to be saved before the component is
 * added.
 */
#include "core/settings/setting_toggles.h"

#include <gmock/gmock.h>

#include "core/settings/color_presets.h"
#include "engine/scene/events.h"
#include "support/store_test.h"
#include "support/world_test.h"

namespace Zentara {
namespace {

using testing::ElementsAre;

struct SettingTogglesTest : WorldTest, FreshSaves {
    // As a new scene would: the component sits beside its toggle.
    template <typename T>
    T& OnToggle(const char* name) {
        // The tests read the toggle as soon as this returns, with no frame in between, so the
        // component must find its Toggle already in the row when it is added.
        Object& row = world.Root().AddChild(name);
        toggle = row.Add<Toggle>();
        return row.Add<T>();
    }

    Image& AddImage(Object& parent, const char* name) { return parent.AddChild(name).Add<Image>(); }

    // Belongs to the latest OnToggle call. The next call replaces it, so expectations have to
    // follow their own call.
    Ref<Toggle> toggle;
};

TEST_F(SettingTogglesTest, TheSchemePaintsEachKindOfWidgetAndEveryChoiceIsStored) {
    auto& scheme = OnToggle<ToggleDarkMode>("Dark panels");
    Object& panel = world.Root().AddChild("Panel");
    // In none of the scheme's lists: it is the Image on the parent of the listed ones, and must be
    // painted all the same.
    const Image& frame = panel.Add<Image>();
    scheme.ImageList = {AddImage(panel, "Ground")};
    scheme.TextList = {panel.AddChild("Caption").Add<Text>()};
    // These four share a list and differ only in name, yet the table below expects other colours
    // for TitleBar and Icon - Star. Renaming them would change what is tested.
    scheme.InverseImageList = {AddImage(panel, "TitleBar"), AddImage(panel, "Icon - Star"), AddImage(panel, "Image"),
                               AddImage(panel, "Divider")};

    struct Painted {
        const Graphic& widget;
        Color dark, light;
    };
    const std::vector<Painted> widgets = {
        {*scheme.ImageList[0], Colors::Black, Colors::White},
        {*scheme.TextList[0], Colors::White, Colors::Black},
        {*scheme.InverseImageList[0], Colors::White, {0, 0, 0, 0.23f}},
        {*scheme.InverseImageList[1], {1, 1, 1, 0.17f}, {0, 0, 0, 0.04f}},
        {*scheme.InverseImageList[2], Colors::White, Colors::Black},
        {frame, Colors::Grey, Color::Rgb(0xD2D2D2)},
        {*scheme.InverseImageList[3], Colors::White, Colors::Black},
    };
    // The user's very first switch to light is kept as well.
    for (const bool dark : {false, true}) {
        dark ? scheme.DarkModeON() : scheme.DarkModeOFF();
        EXPECT_EQ(Saves().Load<bool>("darkmode"), dark);
        for (const Painted& painted : widgets) {
            EXPECT_EQ(painted.widget.color, dark ? painted.dark : painted.light) << painted.widget.Owner().name;
        }
    }
}

TEST_F(SettingTogglesTest, StoredChoicesSetTheTogglesAndTheFirstSwitchIsKept) {
    Saves().Save("darkmode", false);
    Saves().Save("audio", true);
    Saves().Save("transition", false);
    OnToggle<ToggleDarkMode>("Dark panels");
    EXPECT_FALSE(toggle->IsOn());
    OnToggle<ToggleMuteAudio>("Mute all sound");
    EXPECT_TRUE(toggle->IsOn());
    auto& skip = OnToggle<SkipTransition>("Show the journey");
    EXPECT_FALSE(toggle->IsOn());

    // The stored value runs against the method names: TransitionOFF stores true and TransitionON
    // false. OFF goes first because false is already stored, so a call that wrote nothing would be
    // noticed.
    skip.TransitionOFF();
    EXPECT_TRUE(Saves().Load<bool>("transition"));
    skip.TransitionON();
    EXPECT_FALSE(Saves().Load<bool>("transition"));
}

TEST_F(SettingTogglesTest, TheSettingsButtonOpensAndClosesThePanelInTurn) {
    std::vector<std::string> raised;
    for (const char* name : {"ShowSettings", "HideSettings"}) {
        // The name is captured by copy because the loop variable moves on, while both handlers
        // append to one list, which keeps the order across the two events.
        OnEvent(name).Connect(world.Root(), [&raised, name] { raised.emplace_back(name); });
    }
    auto& opener = world.Root().Add<ToggleSettings>();
    opener.Toggle();
    opener.Toggle();
    opener.Toggle();
    // Raises nothing itself but resets the turn: the third Toggle showed the panel, so without
    // this line the fourth would raise HideSettings.
    opener.ToggleOff();
    opener.Toggle();
    EXPECT_THAT(raised, ElementsAre("ShowSettings", "HideSettings", "ShowSettings", "ShowSettings"));
}

TEST_F(SettingTogglesTest, OnlyTheChosenTabIsBoldAndStill) {
    Object& tab = world.Root().AddChild("Tab");
    const Toggle& parent = tab.Add<Toggle>();
    Object& face = tab.AddChild("Face");
    face.Add<Image>();
    auto& colours = face.Add<ChangeBackgroundColor>();
    colours.text = face.AddChild("Caption").Add<Text>();

    colours.GreenTextColor();
    EXPECT_TRUE(colours.text->Style().bold);
    EXPECT_FALSE(parent.punchScale);
    EXPECT_EQ(face.Get<Image>().color, Color(0.16f, 0.5f, 0.24f));

    colours.GrayTextColor();
    // Expected to recolour the caption alone: bold, punchScale and the background stay as
    // GrayTextColor left them.
    colours.SetGreenTextColor();
    EXPECT_EQ(colours.text->color, Color(0.17f, 1, 0.3f));
    EXPECT_FALSE(colours.text->Style().bold);
    EXPECT_TRUE(parent.punchScale);
    EXPECT_EQ(face.Get<Image>().color, Color(0.13f, 0.26f, 0.35f));
}

}  // namespace
}  // namespace Zentara
