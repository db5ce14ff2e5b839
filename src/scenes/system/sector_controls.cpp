/*
 * Adds what the user needs to move between sectors: a sheet with neighbour buttons and fields for
 * any index, a caption, a notice for empty sectors, a setting for star names and two buttons in
 * the bar. The three axes share one table of pointers to members, so the same code wires each of
 * them. Labels, fields and toggles are handed to the sector builder, the controller or the
 * globals, which hold on to them. Opening the sheet shows the index, and closing it cancels a
 * move.
 */
#include "scenes/system/system_parts.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;
using Sector = FloatingSpawnerSector;

// The operations and the field of one axis of the sector index.
struct SectorAxis {
    const char* name;
    // The flag is true when the call comes from a neighbour button and false when it comes from
    // the buttons beside an index field.
    void (Sector::*minus)(bool);
    void (Sector::*plus)(bool);
    void (Sector::*set)();
    // Says which member of the sector holds this axis's field. AddIndexField fills it in.
    Ref<InputField> Sector::*field;
};
// The table lives as long as the program, which is why click handlers may keep references to its
// rows.
constexpr SectorAxis Axes[] = {
    {"X", &Sector::minusX, &Sector::plusX, &Sector::setX, &Sector::ChangeSectorX},
    {"Y", &Sector::minusY, &Sector::plusY, &Sector::setY, &Sector::ChangeSectorY},
    {"Z", &Sector::minusZ, &Sector::plusZ, &Sector::setZ, &Sector::ChangeSectorZ},
};

void AddNeighbours(const SystemParts& parts, Object& body) {
    Sector& sector = parts.space.sectorBuilder;
    Object& row = AddRow(body, "Neighbours", {.spacing = Space::Small, .equalWidths = true});
    for (const SectorAxis& axis : Axes) {
        Object& column = AddColumn(row, axis.name, {.spacing = Space::Small});
        // Plus comes before minus, so the captions are appended to `directions` in the order +X,
        // -X, +Y, -Y, +Z, -Z. Changing either loop changes which caption stands at which place in
        // that list.
        for (const auto step : {axis.plus, axis.minus}) {
            Button& button = AddButton(column, Dynamic());
            button.Owner().name = (step == axis.plus ? "+" : "-") + std::string(axis.name);
            button.Owner().Get<LayoutGroup>().EditStyle().padding = Insets::Symmetric(Space::Small, 0);
            // `step` is captured by value because the loop variable is gone by the time of a
            // click.
            button.onClick.Connect([&sector, step] { (sector.*step)(true); });
            parts.globals.directions.emplace_back(CaptionOf(button));
        }
    }
}

void AddIndexField(Sector& sector, Object& row, const SectorAxis& axis) {
    const std::string name = axis.name;
    Object& column = AddColumn(row, name, {.spacing = 0});
    Object& steps = AddRow(column, "Steps");
    AddIconButton(steps, "Lower " + name, "remove").onClick.Connect([&sector, &axis] { (sector.*axis.minus)(false); });
    Grow(AddLabel(steps, Dynamic(name), Centered(Type::Strong), Role::InkMuted));
    AddIconButton(steps, "Raise " + name, "add").onClick.Connect([&sector, &axis] { (sector.*axis.plus)(false); });

    InputField& field = AddInputField(column, "Sector " + name, Dynamic());
    // The limit counts a minus sign as well, so -999999 is the lowest number that fits.
    field.characterLimit = 7;
    // A tap starts a new number; leaving the field empty brings the old one back.
    field.onFocusChanged.Connect(
        [&sector, &axis, &field](bool focused) { focused ? field.SetText("") : (sector.*axis.set)(); });
    // Gives the sector access to the field through the member that belongs to this axis.
    sector.*axis.field = field;
}

View& AddSectorSheet(const SystemParts& parts) {
    Sector& sector = parts.space.sectorBuilder;
    const Sheet sheet = AddSheet(parts.shell.sheets, "SectorView", "Change sector");
    AddHeading(sheet.body, "Neighbouring sectors");
    AddNeighbours(parts, sheet.body);
    AddHeading(sheet.body, "Any sector");
    Object& fields = AddRow(sheet.body, "Index", {.spacing = Space::Small, .equalWidths = true});
    for (const SectorAxis& axis : Axes) AddIndexField(sector, fields, axis);
    AddButton(sheet.footer, "Go to this sector", Emphasis::Primary).onClick.Connect(sector, &Sector::GoToSector);

    sheet.view.onShow.Connect(sector, &Sector::ShowIndex);
    // Runs however the sheet is hidden, so also when a finished sector or a change of stage closes
    // it through the two connections below.
    sheet.view.onHide.Connect(sector, &Sector::CancelMove);
    sector.onBuilt.Connect(sheet.view, &View::Hide);
    parts.pin.onStage.Connect(sheet.view, &View::Hide);
    return sheet.view;
}

void AddCaption(const SystemParts& parts) {
    Object& row = AddRow(parts.hud.subtitle, "Sector caption", {.spacing = 6});
    AddLabel(row, "Sector", Shadowed(Type::Detail), Role::SkyInkMuted);
    parts.space.sectorBuilder.SectorLabel = AddValue(row, "SectorLabel", Shadowed(Type::Detail), Role::SkyInkMuted);
    ShowDuring(parts.pin, row, {Stage::Sector});
}

void AddEmptyNotice(const SystemParts& parts) {
    Object& notice = AddEmptySectorNotice(parts.shell.hud);
    // No stage is listed, so it is the handler below that brings the notice up, once a sector has
    // been built and turns out to have no systems.
    ShowDuring(parts.pin, notice, {});
    parts.space.sectorBuilder.onBuilt.Connect([&notice] { notice.SetActive(Scene3Globals::Systems.empty()); });
}

void AddStarNameModes(const SystemParts& parts) {
    Scene3& controller = parts.controller;
    AddHeading(parts.hud.settings.sceneSection, "Star names in a sector");
    ToggleGroup& modes = AddSegments(parts.hud.settings.sceneSection, "Star names");
    const auto add = [&](const char* caption, int mode) -> Toggle& {
        Toggle& toggle = AddSegment(modes, caption);
        // Connected to switching on alone, so a change from one mode to another saves once and not
        // also for the toggle that goes off. `mode` is captured by value, as it belongs to the
        // finished call of `add`.
        toggle.onSwitchedOn.Connect([&controller, mode] { controller.SaveAllStarNames(mode); });
        return toggle;
    };
    controller.NoneStarNames = add("No names", StarNames::None);
    controller.FamiliarStarNames = add("Familiar names", StarNames::Familiar);
    controller.AllStarNames = add("All names", StarNames::All);
}

}  // namespace

void AddSectorControls(const SystemParts& parts) {
    parts.space.sectorBuilder.TextAboveTemplate = parts.shell.globals.TextAboveTemplate;
    parts.space.sectorBuilder.PinHolder = parts.shell.pinHolder;
    AddCaption(parts);
    AddEmptyNotice(parts);
    AddStarNameModes(parts);

    Button& change = AddRoundButton(parts.hud.bar, "Neighbours", "open_with");
    // The sheet is built here, once, and each click shows that same view again.
    change.onClick.Connect(AddSectorSheet(parts), &View::Show);
    Button& overview = AddRoundButton(parts.hud.bar, "Overview", "zoom_out_map");
    overview.onClick.Connect(parts.space.sectorCamera, &CameraS2::ResetCameraDefault);
    for (Button* button : {&change, &overview}) ShowDuring(parts.pin, button->Owner(), {Stage::Sector});
}

}  // namespace Zentara::SectorScene::S3
