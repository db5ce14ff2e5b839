/*
 * Builds the sheets and settings rows of the galaxy scene out of shared widgets and binds them to
 * the components that are passed in. Grids and lists get their cells from builder functions such
 * as AddStructureCell and AddPictureCell, handed over as templates, and the adapters fill them.
 * The category rows share one grid, and a tap goes through ToggleCategory, which opens the row and
 * starts a task that scrolls to it. Named events such as "Create CategoryList" and "GoTo
 * InfoPanel" let other parts of the scene drive the sheets without knowing them.
 */
#include "scenes/galaxy/galaxy_sheets.h"

#include "engine/scene/events.h"
#include "galaxy/languages/languages_list_adapter.h"
#include "galaxy/lists/basic_grid_adapter.h"
#include "galaxy/lists/category_list.h"
#include "scenes/galaxy/map_sprites.h"
#include "scenes/shared/info_sheet.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

using namespace Scenes;

constexpr Color Night = Color::Rgb(0x04060C);
constexpr float CategoryHeight = 58, CaptionHeight = 62;

// Rows above the open one may have closed, so its place is known only after a layout.
Task BringToTop(Ref<Object> row, Ref<ScrollView> scroll) {
    co_await NextFrame{};
    co_await NextFrame{};
    // The list may be rebuilt during the two frames, and then there is no row left to scroll to.
    if (!row) co_return;
    // Row and content move together, so the distance between their tops does not depend on how far
    // the list is scrolled now. It is in pixels and becomes canvas units: at 2 pixels per unit, a
    // row 600 pixels down gives 300, less a small gap that stays free above the row.
    scroll->GlideTo((RectOf(*row).ScreenRect().min.y - RectOf(scroll->Content()).ScreenRect().min.y) /
                        Canvas::PixelsPerUnit() -
                    Space::Small);
}

void ToggleCategory(ListItem& item) {
    // A tap on an open row only closes it, with no scrolling.
    if (item.IsExpanded()) return item.Collapse();
    item.Expand();
    item.DoSomethingWithTheList();
    item.StartTask(BringToTop(item.Owner(), item.Owner().FindInParents<ScrollView>()));
}

Object& AddCategoryRow(Object& parent) {
    Object& row = AddArea(parent, "Category");
    RectOf(row).SetHints({.height = CategoryHeight});
    SetGround(row, Role::Surface, Radius::Medium);
    TextStyle style = Lines(Type::Body, 1);
    // The wide padding on the right keeps a long name clear of the chevron.
    style.padding = {Space::Large, 0, TouchTarget, 0};
    SetLabel(row, Dynamic(), style);
    RectOf(AddIcon(row, "chevron_right", Role::Accent))
        .Place({Anchor::Right, Anchor::Right, Anchor::Center, {-28, 0}, Vec2{IconSize}});
    auto& item = row.Add<ListItem>();
    Button& button = MakeButton(row);
    button.punchScale = false;
    button.onClick.Connect(item, [&item] { ToggleCategory(item); });
    // A row that is being replaced lives until the end of the frame.
    OnEvent("Create CategoryList").Connect(item, &ListItem::RemoveAllListeners);
    return row;
}

// Painted pictures have a clear ground, which must be dark in the light scheme too.
void PutNightBehind(Image& picture) {
    // The ground takes over the picture's placement and radius, so that it ends exactly where the
    // picture does.
    Object& ground = AddArea(*picture.Owner().Parent(), "Night", picture.GetRect().GetPlacement());
    SetGround(ground, Role::None, picture.box.radius).color = Night;
    ground.Get<Image>().blocksTouches = false;
    // Siblings are drawn in order, so the first place is behind the picture.
    ground.SetSiblingIndex(0);
}

// Gives the label beside its image a dark ground for as long as that has a text.
class BadgeGround : public Component {
public:
    Ref<Text> badge;

protected:
    // Looked up in every frame, so whoever sets or clears the badge's text need not tell the
    // ground.
    void OnLateFrame() override { Owner().Get<Image>().color = Night.WithAlpha(badge->GetText().empty() ? 0 : 0.8f); }
};

void PutOnGround(Text& badge) {
    const Placement corner = Placement::At(Anchor::TopRight, {-11, 11}, {34, 22});
    Object& ground = AddArea(*badge.Owner().Parent(), "Badge ground", corner);
    SetGround(ground, Role::None, FullyRound).blocksTouches = false;
    // Taking the badge's own index moves the badge one place on, which leaves the ground directly
    // behind it.
    ground.SetSiblingIndex(badge.Owner().SiblingIndex());
    ground.Add<BadgeGround>().badge = badge;
    badge.SetStyle({.size = 13, .bold = true, .align = Align::Center});
    badge.GetRect().Place(corner);
}

Object& AddPictureCell(Object& parent) {
    Object& cell = AddArea(parent, "Picture");
    Image& picture = AddPicture(cell, {}, {});
    // Leaves free the strip at the bottom that the caption below fills; both must use
    // CaptionHeight.
    picture.GetRect().Place(Placement::Fill({.bottom = CaptionHeight}));
    picture.scaling = Image::Scaling::Cover;
    picture.box.radius = Radius::Medium;
    RectOf(AddLabel(cell, Dynamic(), Centered({.size = 15, .minSize = 11, .maxLines = 3}), Role::InkMuted))
        .Place({Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {}, {0, CaptionHeight}});
    return cell;
}

Object& AddLanguageCell(Object& parent) {
    const ListRow row = AddListRow(parent);
    // The arrow serves as the tick of the current language. AddLanguagePicker finds it by the name
    // "Arrow" and shows or hides it for each cell.
    row.arrow.sprite = Sprite::Icon("check");
    Paint(row.arrow, Role::Accent);
    return row.button.Owner();
}

}  // namespace

Object& AddStructureCell(Object& parent) {
    const Tile tile = AddTile(parent);
    tile.badge.Owner().name = "3DText";
    PutOnGround(tile.badge);
    PutNightBehind(tile.picture);
    return tile.button.Owner();
}

View& AddCategorySheet(const Shell& shell, Scene1Globals& globals, LanguagesS1& languages) {
    const Sheet sheet =
        AddSheet(shell.sheets, "Categories", "Explore the galaxy", {.height = 0.78f, .fitContent = false});
    auto& list = AddColumn(sheet.body, "List", {.spacing = Space::Small}).Add<CategoryList>();
    list.ListItemTemplate = AddCategoryRow;
    OnEvent("Create CategoryList").Connect(list, &CategoryList::CreateCategoryList);

    auto& grid =
        AddGrid<Grids::BasicGridAdapter>(AddColumn(list.Owner(), "Holder"), "Grid", TileCells, AddStructureCell);
    grid.illustrate = Illustration;
    // Holds `languages` by reference, so that object has to outlive the grid.
    grid.shownName = [&languages](const std::string& name) { return languages.ShownName(name); };
    // Cells take their names when they are filled, so a change of language must fill them again.
    languages.onNamesChanged.Connect(grid, &RecyclingGrid::RefillCells);
    globals.gridListAdapter = grid;
    return sheet.view;
}

Sheet AddGalaxyInfoSheet(const Shell& shell, NewInfoPanelS1& panel) {
    const InfoSheet info = AddInfoSheet(shell, panel);
    // The cell height is missing here because the watcher below sets it for the orientation.
    constexpr GridStyle PictureCells{.cellWidth = 380, .spacing = Space::Small};
    panel.imageGrid =
        AddGrid<GalaxyScene::Grids::ImagesGridAdapter>(info.picturesPage, "Picture grid", PictureCells, AddPictureCell);
    // A picture's credit must be in view with it.
    info.picturesPage.Add<OrientationWatcher>([&grid = *panel.imageGrid](bool landscape) {
        // The caption's height is added to the picture's: 362 in landscape and 492 in portrait.
        grid.style.cellHeight = (landscape ? 300 : 430) + CaptionHeight;
        // The count stays as it is; setting it again makes the grid apply the new cell height.
        grid.SetItemCount(grid.ItemCount());
    });
    panel.ImageButton = info.picturesTab.Owner();
    info.picturesTab.onSwitchedOn.Connect(panel, &NewInfoPanelS1::RefreshImages);
    OnEvent("GoTo InfoPanel").Connect(info.sheet.view, &View::Show);
    return info.sheet;
}

void AddLanguagePicker(const Shell& shell, Object& section) {
    const Sheet sheet = AddSheet(shell.sheets, "LanguageView", "Language", {.fitContent = false});
    sheet.view.raiseOnShow = true;
    Text& notice = AddLabel(sheet.body, "Other languages need the catalogue, which cannot be reached.",
                            Centered(Type::Body), Role::InkMuted);
    auto& list = AddGrid<Lists::LanguagesListAdapter>(sheet.body, "Languages", ListCells, AddLanguageCell);
    list.onCellShown.Connect([](Object& cell, bool current) { cell.Find("Arrow")->SetActive(current); });
    sheet.view.onShow.Connect(list, [&list, &notice] {
        // Judged by the languages known before retrieve() is called, so the notice can go only at
        // a later opening.
        notice.Owner().SetActive(CommonGlobals::languageDDList.empty());
        list.retrieve();
    });
    AddListRow(section, "Language", Sprite::Icon("translate")).button.onClick.Connect(sheet.view, &View::Show);
}

void AddGalaxySettings(const Shell& shell, Object& section) {
    AddLanguagePicker(shell, section);
    Toggle& marker = AddSwitchRow(section, "Mark the Sun's place", "wb_sunny");
    // The mark is there from the start, so the switch has to show that without reporting a change.
    marker.SetOnSilently(true);
    auto& sun = marker.Owner().Add<ToggleSunLocation>();
    sun.NoButton = marker;
    marker.onSwitchedOn.Connect(sun, &ToggleSunLocation::ToggleON);
    marker.onSwitchedOff.Connect(sun, &ToggleSunLocation::ToggleOFF);
    AddStartSceneChooser(section, shell.globals);
}

}  // namespace Zentara::GalaxyScene::S1
