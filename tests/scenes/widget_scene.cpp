/*
 * Builds a scene that shows the theme's widgets at work: four sheets, a HUD that opens them,
 * popups and a sky behind. Most controls answer through Report, which writes to the HUD's "Status"
 * text, or through ShowPopup, which looks a popup up by name. The parts find each other by such
 * names, so a renamed object or sheet must be renamed wherever it is looked up. BuildWidgetScene
 * also keeps an order, since the controls sheet looks for the label swarm while it is being built.
 */
#include "scenes/widget_scene.h"

#include <fmt/core.h>

#include "engine/scene/events.h"
#include "engine/scene/world.h"
#include "engine/ui/grid_adapter.h"
#include "scenes/theme/theme.h"
#include "scenes/widget_pictures.h"

namespace Zentara {
namespace {

using namespace Theme;

constexpr int ListLength = 10'000, TileCount = 60, PageCount = 3, SwarmSize = 300;

void Report(std::string_view status) {
    // Looks the text up on each call, so the sheets can connect handlers before the HUD exists. It
    // must exist by the time one of them reports.
    World::Get().Root().Find("Status")->Get<Text>().SetText(status);
}

void ShowPopup(std::string_view name) {
    PopupDatabase::OfScene().GetPopup(name).Show();
}

void AddSwitchesAndSliders(Object& body) {
    AddHeading(body, "Appearance");
    Object& panel = AddPanel(body, "Switches");
    Toggle& dark = AddSwitchRow(panel, "Dark mode", "dark_mode");
    // Shows the current theme before the handler is connected, and silently, so that building the
    // row does not set the theme again.
    dark.SetOnSilently(IsDark());
    dark.onValueChanged.Connect(SetDark);
    AddDivider(panel);
    // The swarm is already inactive at this point, and the lookup must find it all the same.
    Object& swarm = *World::Get().Root().Find("Swarm");
    AddSwitchRow(panel, "Alle Sternennamen dauerhaft einblenden", "label")
        .onValueChanged.Connect(swarm, &Object::SetActive);

    const SliderRow music = AddSliderRow(body, "Music", "volume_up");
    ProgressBar& bar = AddProgressBar(body);
    music.slider.SetRange(0, 100, true);
    music.slider.onValueChanged.Connect([music, &bar](float value) {
        music.value.SetText(fmt::format("{} %", value));
        bar.SetValue(value / 100);
    });
    // Comes after the range and the handler, so that the handler also fills in the first value: 70
    // sets the bar to 0.7. The button's 0 takes the same path.
    music.slider.SetValue(70);
    music.button.onClick.Connect([music] { music.slider.SetValue(0); });
}

void AddSearchFields(Object& body) {
    AddHeading(body, "Search");
    AddInputField(body, "Name", "Star or planet name", "search").onSubmit.Connect([](const std::string& text) {
        Report("Searched for " + text);
    });
    Dropdown& unit = AddDropdown(body, "Unit", {"Light years", "Parsecs", "Astronomical units", "Kilometres"});
    unit.onValueChanged.Connect([&unit](int index) { Report("Unit: " + unit.Options()[index]); });

    Object& chips = AddFlow(body, "Chips");
    // A std::string rather than a char pointer, because the handler joins it with another literal.
    // Each handler keeps its own copy.
    for (const std::string name : {"Single", "Binary", "Triple", "Mehrfachsternsystem", "Neutron star"}) {
        AddChip(chips, name, name == "Single" ? Sprite::Icon("star") : Sprite{})
            .onValueChanged.Connect([name](bool on) { Report(name + (on ? " on" : " off")); });
    }
}

void AddControlsSheet(Object& screen) {
    const Sheet sheet = AddSheet(screen, "Controls", "Controls", {.height = 0.88f});
    ToggleGroup& tabs = AddSegments(sheet.top, "Tabs");
    for (const std::string name : {"Stars", "Planets", "Schwarze Löcher"})
        AddSegment(tabs, name).onSwitchedOn.Connect([name] { Report("Tab: " + name); });

    AddSwitchesAndSliders(sheet.body);
    AddSearchFields(sheet.body);
    AddHeading(sheet.body, "More");
    AddListRow(sheet.body, "About", Sprite::Icon("info_outline")).button.onClick.Connect([] { ShowPopup("Notice"); });
    Object& last = AddRow(sheet.body, "Last");
    AddSpinner(last);
    AddSpacer(last);
    AddButton(last, "Reset", Emphasis::Quiet).onClick.Connect([] { Report("Reset done"); });
    AddButton(last, "Locked", Emphasis::Secondary, "lock").interactable = false;

    AddButton(sheet.footer, "Cancel").onClick.Connect(sheet.view, &View::Hide);
    AddButton(sheet.footer, "Apply", Emphasis::Primary, "check").onClick.Connect([] { ShowPopup("Question"); });
}

// Holds the parts of one list row, found by the names that the row made in AddStarRow gives them.
struct StarViews : CellViewsHolder {
    Ref<Text> title, detail;
    Ref<Image> picture;

    void CollectViews() override {
        title = root->Find("Text")->Get<Text>();
        detail = root->Find("Detail")->Get<Text>();
        picture = root->Find("Image")->Get<Image>();
        // Connected here and not in UpdateCell, which would add one more handler at each refill.
        // The title is read at the click, so a reused row reports the star it shows now.
        root->Get<Button>().onClick.Connect([this] { Report("Chose " + title->GetText()); });
    }
};

class StarList : public GridAdapter<std::string, StarViews> {
    // Rows are reused, so everything that depends on the item must be set here, or a row would
    // keep the former star's data. Item 10 reads "7.70 light years".
    void UpdateCell(StarViews& views) override {
        views.title->SetText(Data[views.itemIndex]);
        views.detail->SetText(fmt::format("{:.2f} light years", 4 + views.itemIndex * 0.37));
        views.picture->sprite = NebulaPicture(views.itemIndex);
    }
};

// Makes an empty row whose text and picture UpdateCell replaces; the round corner is the same for
// all stars and is set once. It returns the button's object, since StarViews expects a Button on
// its root.
Object& AddStarRow(Object& parent) {
    const ListRow row = AddListRow(parent, Dynamic(), NebulaPicture(0));
    row.picture.box.radius = FullyRound;
    return row.button.Owner();
}

void AddListSheet(Object& screen) {
    const Sheet sheet = AddSheet(screen, "List", "Ten thousand stars");
    StarList& list = AddGrid<StarList>(sheet.body, "Stars", ListCells, AddStarRow);
    std::vector<std::string> names;
    // Names count from 1 and items from 0, so the last item, 9999, is "Star no. 10000".
    for (int i = 1; i <= ListLength; ++i) names.push_back(fmt::format("Star no. {}", i));
    list.Data.Reset(std::move(names));
    Button& toEnd = AddIconButton(sheet.header, "To the end", "vertical_align_bottom");
    toEnd.Owner().SetSiblingIndex(1);
    toEnd.onClick.Connect([&list] { list.ScrollToItem(ListLength - 1); });
}

void FillTile(Object& tile, int index) {
    tile.Find("Image")->Get<Image>().sprite = NebulaPicture(index);
    // Items 1, 5, 9 and so on get a long name to strain the layout; item 5 becomes "Große
    // Magellansche Wolke 6". The format is chosen at run time, so fmt::runtime is needed to get
    // past the compile-time check.
    tile.Find("Text")->Get<Text>().SetText(
        fmt::format(fmt::runtime(index % 4 == 1 ? "Große Magellansche Wolke {}" : "Nebula {}"), index + 1));
    // Items 0, 3, 6 and so on carry the badge. The others set an empty text, which clears what a
    // reused tile showed before.
    tile.Find("Badge")->Get<Text>().SetText(index % 3 == 0 ? "3D" : "");
}

void AddPicturesSheet(Object& screen) {
    const Sheet sheet = AddSheet(screen, "Pictures", "Pictures");
    // Pager and grid share this template and FillTile, so its tile must contain "Image", "Text"
    // and "Badge".
    const Template tile = [](Object& parent) -> Object& { return AddTile(parent).button.Owner(); };
    RecyclingGrid& pager = AddPager(sheet.body, "Pager", 220, tile);
    // Connected before the count is set, so that the first cells to appear are filled too.
    pager.onFillCell.Connect(FillTile);
    pager.SetItemCount(PageCount);
    // The ScrollView sits on the pager's parent. Pages count from 0 and are reported from 1.
    pager.Owner().Parent()->Get<ScrollView>().onPageChanged.Connect(
        [](int page) { Report(fmt::format("Page {}", page + 1)); });

    AddHeading(sheet.body, "All pictures");
    RecyclingGrid& grid = AddGrid(sheet.body, "Tiles", TileCells, tile);
    grid.onFillCell.Connect(FillTile);
    grid.SetItemCount(TileCount);
}

void AddTypeSheet(Object& screen) {
    const Sheet sheet = AddSheet(screen, "Type", "Text and shapes");
    // The samples cover raised digits and signs, several alphabets, right-to-left scripts and a
    // line held to a single row.
    AddLabel(sheet.body, "Alpha Centauri", Type::Display);
    AddLabel(sheet.body, "14ʰ 39ᵐ 36.5ˢ · −60° 50′ 02″ · 5.97 × 10²⁴ kg · 1.1 M☉ · 3 R⊕");
    AddLabel(sheet.body, "Млечный Путь · Γαλαξίας · Dải Ngân Hà", Type::Strong);
    AddLabel(sheet.body, "درب التبانة هي المجرة التي تضم 8 كواكب تدور حول الشمس مع نجوم أخرى كثيرة جدا");
    AddLabel(sheet.body, "שביל החלב");
    AddLabel(sheet.body,
             "A long line that has no room to wrap shrinks first, and only then is cut short with an ellipsis",
             Lines(Type::Detail, 1), Role::InkMuted);
    AddShapes(sheet.body);
}

void AddHud(Object& screen) {
    Object& head = AddGlassPanel(screen, "Head");
    RectOf(head).Place(Placement::Hug(Anchor::TopLeft, Vec2{Space::Medium}));
    // This is the text that Report looks for.
    AddValue(head, "Status", Type::Strong, Role::SkyInk).SetText("Widgets");
    Button& help = AddIconButton(screen, "Help", "help_outline", Emphasis::Glass);
    RectOf(help).Place(Placement::At(Anchor::TopRight, {-Space::Medium, Space::Medium}, Vec2{TouchTarget}));
    help.onClick.Connect([] { ShowPopup("Notice"); });

    Object& bar = AddRow(screen, "Bar", {.spacing = Space::Tiny});
    PlaceByOrientation(bar, Placement::Hug(Anchor::Bottom, {0, -Space::Large}),
                       Placement::Hug(Anchor::BottomLeft, {Space::Medium, -Space::Medium}));
    for (const auto& [name, icon] :
         {std::pair{"Controls", "tune"}, {"List", "list"}, {"Pictures", "image"}, {"Type", "title"}})
        AddRoundButton(bar, name, icon).onClick.Connect(View::Named(name), &View::Show);
    AddRoundToggle(bar, "Umlaufbahnen anzeigen", "track_changes").onValueChanged.Connect([](bool on) {
        Report(on ? "Orbits on" : "Orbits off");
    });
}

void AddPopups(Object& root) {
    // Stores functions that build a popup under a parent, keyed by the name passed to ShowPopup.
    auto& templates = AddPopupLayer(root).templates;
    templates["Notice"] = [](Object& parent) -> Object& {
        return AddToast(parent, "Notice", "The server cannot be reached, so the packed catalogue is shown.",
                        "cloud_off")
            .Owner();
    };
    templates["Question"] = [](Object& parent) -> Object& {
        const Message message{
            "rocket_launch", "Leave the galaxy?", "Your settings are kept for the next visit.", {"Yes", "No"}};
        Popup& popup = AddDialog(parent, "Question", message);
        // Only "Yes" gets a handler here, in addition to what the dialog itself does with its
        // buttons.
        popup.Owner().Find("Yes")->Get<Button>().onClick.Connect([] { Report("Answered yes"); });
        return popup.Owner();
    };
    OnEvent(BackEvent).Connect([] { ShowPopup("Question"); });
}

}  // namespace

void BuildWidgetScene(Object& root) {
    Object& sky = AddCanvas(root, "Labels", Layer::Labels);
    AddSky(sky);
    // Must come before the controls sheet, whose switch dereferences the swarm it looks up. It
    // starts hidden until that switch is turned on.
    AddLabelSwarm(sky, SwarmSize).SetActive(false);

    Object& sheets = AddCanvas(root, "Sheets", Layer::Sheets);
    AddControlsSheet(sheets);
    AddListSheet(sheets);
    AddPicturesSheet(sheets);
    AddTypeSheet(sheets);
    AddHud(AddCanvas(root, "Hud", Layer::Hud));
    AddPopups(root);
}

}  // namespace Zentara
