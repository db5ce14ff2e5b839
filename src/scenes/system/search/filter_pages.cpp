/*
 * Builds the filter pages for stars, planets, neutron stars and disks. A page is a column of
 * groups, each with a header, a body and a clear control; the functions here connect the toggles
 * and fields in them to member functions of the search, and store in the search the objects it has
 * to reach later. A choice goes to the search as soon as it is made. A clear control undoes its
 * group either by a call to the search or by switching the toggles off, which then report as if
 * they had been tapped. FilterPage::Reset relies on this and simply clicks the clear controls.
 */
#include "scenes/system/search/filter_pages.h"

#include "core/settings/color_presets.h"
#include "engine/scene/events.h"
#include "system/lists/constellations_grid_adapter.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;
using Search = SearchSystem::SearchSystem;
using Grids::ConstellationsGridAdapter;
using Colouring = void (ChangeTextColor::*)();
using NamedChoice = void (Search::*)(const std::string&);

constexpr GridStyle ConstellationCells{.cellHeight = 156, .cellWidth = 126, .spacing = Space::Small};

// A tile that stands for one value of a filter.
struct TileChoice {
    // The search gets `value` and the user reads `caption`, so the two may differ: "VariableStar"
    // is shown as "Variable stars". `body` names the picture.
    const char *value, *caption, *body;
    Color tint = Colors::White;
};

constexpr TileChoice StarKinds[] = {
    {"Star", "Steady stars", "Billboard4", Color::Rgb(0xFFE9A8)},
    {"VariableStar", "Variable stars", "Billboard1", Color::Rgb(0xFF9A62)},
    {"EnvelopedStar", "Stars wrapped in gas", "EnvelopedStar"},
};

constexpr TileChoice Zones[] = {
    {"Cold", "Cold", "frozenworld"},
    {"Warm", "Warm", "earthlike"},
    {"Hot", "Hot", "hotbarren"},
    {"Ultra hot", "Ultra hot", "hotjovian"},
};

struct Preset {
    const char *caption, *body;
    void (Search::*apply)();
};

constexpr Preset Presets[] = {
    {"Earthlike", "earthlike", &Search::SetEarthlikeParameters},
    {"Water world", "waterworld", &Search::SetWaterWorldParameters},
    {"Frozen world", "frozenworld", &Search::SetFrozenWorldParameters},
    {"Venusian", "icon_venus", &Search::SetVenusianParameters},
    {"Barren", "hotbarren", &Search::SetBarrenParameters},
    {"Lava world", "lavaworld", &Search::SetLavaWorldParameters},
    {"Chthonian planet", "chthonian", &Search::SetChthonianPlanetParameters},
    {"Ice Giant", "coldjovian", &Search::SetIceGiantParameters},
    {"Gas Giant", "icon_jovian", &Search::SetGasGiantParameters},
    {"Pulsar planet", "pplanet", &Search::SetPulsarPlanetParameters},
    {"Unknown", "unknown", &Search::SetUnknownParameters},
};

FilterPage AddPage(Object& parent, std::string name) {
    return {AddColumn(parent, std::move(name), {.spacing = Space::Small})};
}

// The result refers into `page.groups`, and the next AddGroup on the same page may move the
// vector's contents. Use it at once, as AddChipGroup does, or copy the group, as the callers with
// a local `group` do.
FilterGroup AddGroup(FilterPage& page, const char* title, std::string_view icon) {
    page.groups.push_back(AddFilterGroup(page.column, title, icon));
    return page.groups.back();
}

// A group whose chips the search builds.
void AddChipGroup(const FilterGroup& group, Search& search, Ref<Object>& content, Ref<Object>& clearControl,
                  void (Search::*clear)()) {
    // `content` and `clearControl` are fields of the search, set here so that it knows where its
    // chips go and which control clears them.
    content = AddFlow(group.body, "Chips");
    clearControl = group.clear.Owner();
    group.clear.onClick.Connect(search, clear);
}

void AddSystemTypeGroup(FilterPage& page, Search& search, Ref<Object>& content, Ref<Object>& clearControl) {
    AddChipGroup(AddGroup(page, "System type", "workspaces"), search, content, clearControl,
                 &Search::ClearStarSystemTypes);
}

// Applies the colour of the present state at once, because the two events tell only of later
// switches. A toggle that is already on therefore looks so from the start. One toggle can be bound
// several times with different pairs.
void BindColours(Toggle& toggle, ChangeTextColor& colours, Colouring off, Colouring on) {
    (colours.*(toggle.IsOn() ? on : off))();
    toggle.onSwitchedOff.Connect(colours, off);
    toggle.onSwitchedOn.Connect(colours, on);
}

Toggle& MakeTileToggle(Object& tile, Colouring off, Colouring on) {
    Toggle& toggle = MakeToggle(tile);
    // The mark starts unchecked and is swapped only by onValueChanged, so this suits a toggle that
    // starts off. One switched on silently would keep the unchecked mark.
    Image& mark = AddIcon(tile, "radio_button_unchecked", Role::SkyInk);
    RectOf(mark).Place(Placement::At(Anchor::TopRight, {-7, 7}, Vec2{20}));
    toggle.onValueChanged.Connect(
        [&mark](bool chosen) { mark.sprite = Sprite::Icon(chosen ? "check_circle" : "radio_button_unchecked"); });
    auto& colours = mark.Owner().Add<ChangeTextColor>();
    // Text and image have to be set before BindColours, which calls one of the colour functions
    // straight away.
    colours.text = CaptionOf(toggle);
    colours.image = mark;
    // The caller's pair of colours comes first; the pair for the mark is the same on every tile.
    BindColours(toggle, colours, off, on);
    BindColours(toggle, colours, &ChangeTextColor::SetBlueImage, &ChangeTextColor::SetGreenImage);
    return toggle;
}

// Switching on shows the clear control, but switching off leaves it alone, since other choices of
// the group may still stand. Clearing needs no call of its own to the search: with "Cold" and
// "Hot" on, one click switches both toggles off, and each handler removes its own value. `value`
// is kept as a bare pointer, so pass a literal or something else that outlives the toggle.
void BindChoice(Toggle& toggle, const FilterGroup& group, Search& search, const char* value, NamedChoice add,
                NamedChoice remove) {
    toggle.onValueChanged.Connect([=, &search, &clear = group.clear](bool on) {
        if (on) clear.Owner().SetActive(true);
        (search.*(on ? add : remove))(value);
    });
    group.clear.onClick.Connect([&toggle] { toggle.SetOn(false); });
}

void SubmitOnEnter(InputField& field, Search& search) {
    // SearchButton is looked up when Enter is pressed, not here, so it may be set after the page
    // is built.
    field.onSubmit.Connect([&search](const std::string&) { search.SearchButton->Click(); });
}

InputField& AddNameGroup(FilterPage& page, Search& search, const char* example) {
    const FilterGroup group = AddGroup(page, "Name", "edit");
    InputField& field = AddInputField(group.body, "Name field", example, "search");
    // The clear control follows the text: one character is enough to show it, and emptying the
    // field hides it.
    field.onValueChanged.Connect(
        [&clear = group.clear](const std::string& text) { clear.Owner().SetActive(!text.empty()); });
    SubmitOnEnter(field, search);
    group.clear.onClick.Connect(search, &Search::ClearNameFields);
    return field;
}

void AddStarKindGroup(FilterPage& page, Search& search) {
    const FilterGroup group = AddGroup(page, "Kind of star", "flare");
    search.StarTypeClearFilters = group.clear.Owner();
    Object& tiles = AddRow(group.body, "Tiles", {.spacing = Space::Small, .equalWidths = true});
    for (const TileChoice& kind : StarKinds) {
        Toggle& tile = MakeTileToggle(AddNightTile(tiles, kind.caption, kind.body, kind.tint),
                                      &ChangeTextColor::GrayTextColor, &ChangeTextColor::GreenTextColor);
        BindChoice(tile, group, search, kind.value, &Search::AddStarType, &Search::RemoveStarType);
    }
}

void AddSpectralGroup(FilterPage& page, Search& search) {
    const FilterGroup group = AddGroup(page, "Spectral type", "looks");
    search.StarTypeContent = AddFlow(group.body, "Tiles", {.spacing = Space::Small, .cellWidth = 72});
    group.clear.onClick.Connect(search, &Search::ClearSpectralTypes);
    // The search gets no reference to this clear control; two named events show and hide it, so
    // the names must match the sender's to the letter. The handlers copy `group`, which ends with
    // this function.
    OnEvent("Show Spectral Type X Button").Connect([group] { group.clear.Owner().SetActive(true); });
    OnEvent("Hide Spectral Type X Button").Connect([group] { group.clear.Owner().SetActive(false); });
}

void AddCatalogGroup(FilterPage& page, Search& search) {
    const FilterGroup group = AddGroup(page, "Catalogue number", "tag");
    AddChipGroup(group, search, search.CatalogContent, search.CatalogClearFilters, &Search::ClearCatalogs);
    search.CatalogToggleGroup = group.body.Add<ToggleGroup>();
    // The designation field sits in a holder of its own, so that it can be shown and hidden apart
    // from the chips. It starts hidden.
    Object& holder = AddColumn(group.body, "Designation");
    holder.SetActive(false);
    holder.Add<RevealOnShow>(group.body);
    search.CatalogDesignation = AddInputField(holder, "Designation field", "Number in this catalogue", "tag");
    SubmitOnEnter(*search.CatalogDesignation, search);
}

Toggle& AddScopeTab(ToggleGroup& tabs, const char* caption) {
    Object& tab = AddArea(tabs.Owner(), caption);
    RectOf(tab).SetHints({.height = TouchTarget});
    Toggle& toggle = MakeToggle(tab);
    // Makes the first tab of a group the chosen one without firing its events. For "Stars of the
    // figure" the group is still empty, AnyOn is false and the tab goes on; for the next tab AnyOn
    // is true and it stays off. This works only if each tab joins the group before the next is
    // made, and it has to precede BindColours, which paints the state it finds.
    toggle.SetOnSilently(!tabs.AnyOn());
    toggle.JoinGroup(tabs);
    Object& face = SetGround(AddArea(tab, "Face"), Role::None, Radius::Medium).Owner();
    auto& colours = face.Add<ChangeBackgroundColor>();
    colours.text = AddLabel(face, caption, Shadowed(Centered(Lines(Type::Detail, 2))));
    BindColours(toggle, colours, &ChangeTextColor::GrayTextColor, &ChangeTextColor::GreenTextColor);
    return toggle;
}

void AddConstellationGroup(FilterPage& page, Search& search) {
    const FilterGroup group = AddGroup(page, "Constellation", "auto_awesome");
    auto& scope = AddRow(group.body, "Scope", {.spacing = Space::Small, .equalWidths = true}).Add<ToggleGroup>();
    Toggle& figure = AddScopeTab(scope, "Stars of the figure");
    AddScopeTab(scope, "All within its borders");
    // One tab is enough to tell the search of both, since the group switches the first off when
    // the second goes on. The first tab was switched on silently, so the search hears nothing of
    // that initial choice.
    figure.onValueChanged.Connect(search, &Search::ToggleMainStar);

    auto& grid =
        AddGrid<ConstellationsGridAdapter>(group.body, "Constellations", ConstellationCells, AddConstellationCell);
    grid.searchSys = search;
    grid.ConstellationClearFilters = group.clear.Owner();
    OnEvent("Reset Text Color").Connect(grid, &RecyclingGrid::RefillCells);
    OnEvent("Set Nomenclators").Connect(grid, &ConstellationsGridAdapter::Reload);
    // `group` is copied because it is a local. `search`, `figure` and `grid` are themselves
    // references to objects that outlast this function, so capturing them by reference is enough.
    group.clear.onClick.Connect([&, group] {
        search.ClearConstellation();
        figure.SetOn(true);
        group.clear.Owner().SetActive(false);
        grid.ResetTextColor();
    });
}

void AddZoneGroup(const FilterGroup& group, Search& search) {
    search.TemperatureClearFilters = group.clear.Owner();
    Object& tiles = AddRow(group.body, "Tiles", {.spacing = Space::Small, .equalWidths = true});
    for (const TileChoice& zone : Zones) {
        Toggle& tile = MakeTileToggle(AddNightTile(tiles, zone.caption, zone.body), &ChangeTextColor::WhiteTextColor,
                                      &ChangeTextColor::SetGreenTextColor);
        BindChoice(tile, group, search, zone.value, &Search::AddZoneClass, &Search::RemoveZoneClass);
    }
}

// A preset drops what was chosen below it, so those groups are cleared to show as much.
void AddPresets(const FilterGroup& group, Search& search, const std::function<void()>& clearOthers) {
    auto& presets = AddFlow(group.body, "Tiles", {.spacing = Space::Small, .cellWidth = 96}).Add<ToggleGroup>();
    // Allows a state with no preset chosen, which a second tap on a tile or the clear control
    // leads to.
    presets.allowSwitchOff = true;
    search.planetTypeToggleGroup = presets;
    search.PlanetTypeClearFilters = group.clear.Owner();
    group.clear.onClick.Connect(presets, &ToggleGroup::SwitchAllOff);
    for (const Preset& preset : Presets) {
        Toggle& tile = MakeTileToggle(AddNightTile(presets.Owner(), preset.caption, preset.body),
                                      &ChangeTextColor::TealTextColor, &ChangeTextColor::SetGreenTextColor);
        tile.JoinGroup(presets);
        // `clearOthers` has to run first: after the preset it would wipe out what the preset has
        // just set. Switching a tile off puts the summary back to "Planet". Keeping a reference to
        // `preset` is fine because Presets is a static array.
        tile.onValueChanged.Connect([&search, &preset, clearOthers](bool on) {
            clearOthers();
            on ? (search.*preset.apply)() : search.setSystemSummary("Planet");
            search.PlanetTypeClearFilters->SetActive(true);
            search.CheckPlanetClearFilters();
        });
    }
}

}  // namespace

// Clicking the controls, rather than calling the search, runs every handler connected to them,
// including those that empty fields and switch toggles off. A page without groups skips the loop,
// so front() is not reached on an empty vector.
void FilterPage::Reset() const {
    for (const FilterGroup& group : groups) {
        group.clear.Click();
        // Comparing addresses finds the first group. It opens only if its header is interactable;
        // the others fold in any case.
        group.header.SetOn(&group == &groups.front() && group.header.interactable);
    }
}

// The order of these calls is the order on screen, and it has to match the StarGroup enum in the
// header, from Name at 0 to Constellation at 5. Move a group in both places.
FilterPage AddStarPage(Object& parent, Search& search) {
    FilterPage page = AddPage(parent, "Star filters");
    search.StarNameInputField = AddNameGroup(page, search, "Sirius, Gliese 581, Kepler-22…");
    AddSystemTypeGroup(page, search, search.StarSystemContent, search.StarSystemTypeClearFilters);
    AddStarKindGroup(page, search);
    AddSpectralGroup(page, search);
    AddCatalogGroup(page, search);
    AddConstellationGroup(page, search);
    return page;
}

FilterPage AddPlanetPage(Object& parent, Search& search) {
    FilterPage page = AddPage(parent, "Planet filters");
    // Added first to stand on top, but filled last, because the presets need the finished list of
    // the other groups. It is a copy, since the AddGroup calls below may move the original.
    const FilterGroup presets = AddGroup(page, "Planet type", "public");
    AddChipGroup(AddGroup(page, "Mass class", "scale"), search, search.PlanetClassContent,
                 search.PlanetClassClearFilters, &Search::ClearPlanetMassClasses);
    AddZoneGroup(AddGroup(page, "Temperature", "thermostat"), search);
    AddSystemTypeGroup(page, search, search.PlanetStarSystemContent, search.PlanetSystemTypeClearFilters);
    // Copies the list now that all four groups are in it. Counting from 1 leaves out the planet
    // type itself, whose clear control would switch off the very preset that is being applied.
    AddPresets(presets, search, [groups = page.groups] {
        for (std::size_t i = 1; i < groups.size(); ++i) groups[i].clear.Click();
    });
    return page;
}

FilterPage AddNeutronStarPage(Object& parent, Search& search) {
    FilterPage page = AddPage(parent, "Neutron star filters");
    search.NeutronStarInputField = AddNameGroup(page, search, "Vela, Geminga, B1257+12…");
    AddChipGroup(AddGroup(page, "Type", "flare"), search, search.NeutronStarTypeContent,
                 search.NeutronStarTypeClearFilters, &Search::ClearNeutronStarTypes);

    const FilterGroup systems = AddGroup(page, "System type", "workspaces");
    search.NeutronStarSystemTypeClearFilters = systems.clear.Owner();
    Object& chips = AddFlow(systems.body, "Chips");
    // These chips are made here and not by the search, so BindChoice wires each of them. The
    // caption doubles as the value that the search gets.
    for (const char* type : {"Single Star", "Binary system", "Triple system"})
        BindChoice(AddChip(chips, type), systems, search, type, &Search::AddSystemType, &Search::RemoveSystemType);
    return page;
}

// With no name field on this page, the type group comes first and is the one that Reset leaves
// open.
FilterPage AddDiskPage(Object& parent, Search& search) {
    FilterPage page = AddPage(parent, "Disk filters");
    AddChipGroup(AddGroup(page, "Type", "album"), search, search.DiskTypeContent, search.DiskTypeClearFilters,
                 &Search::ClearDiskTypes);
    AddSystemTypeGroup(page, search, search.DiskStarSystemContent, search.DiskSystemTypeClearFilters);
    return page;
}

}  // namespace Zentara::SectorScene::S3
