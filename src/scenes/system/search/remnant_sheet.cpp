/*
 * Builds the sheet that lists black holes or magnetars, with one grid for both kinds. Either
 * button runs the same `open` routine, which swaps the views, empties the list and starts a search
 * for its kind. The sheet hides again when the search view is shown or the pin goes on stage. If
 * the search goes offline, a notice offers another try.
 */
#include "scenes/system/search/remnant_sheet.h"

#include "engine/scene/events.h"
#include "scenes/system/search/search_widgets.h"
#include "system/lists/stellar_object_list.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;
using List = StellarObject1ImageAdapter;

constexpr GridStyle Rows{.cellHeight = 76, .spacing = Space::Small};

void AddRowPicture(Object& row, std::string name, float left) {
    Image& picture = AddPicture(row, {}, {});
    picture.Owner().name = std::move(name);
    RectOf(picture).Place(Placement::At(Anchor::Left, {left, 0}, Vec2{68}));
}

Object& AddRemnantRow(Object& parent) {
    Object& row = AddArea(parent, "Row");
    SetNightGround(row);
    AddRowPicture(row, "FirstImage", 12);
    // The first picture ends at 12 + 68 = 80, which leaves a gap of 4.
    AddRowPicture(row, "SecondImage", 84);
    RectOf(AddValue(row, "Label", Lines(Type::Body, 2), Role::SkyInk)).Place({Anchor::Left, Anchor::Right});
    MakeButton(row).punchScale = false;
    return row;
}

// Stands in the empty list after a failure.
Object& AddRetry(const Sheet& sheet, List& list) {
    Object& notice = AddColumn(sheet.body, "Failure",
                               {.spacing = Space::Large, .padding = Insets::Symmetric(0, 112), .align = Align::Center});
    AddIcon(notice, "cloud_off", Role::InkMuted, 64);
    Button& retry = AddButton(notice, "Try again", Emphasis::Secondary, "refresh");
    // Hides the notice before the list tries again. The other way round, a failure reported at
    // once would show the notice only for this handler to hide it.
    retry.onClick.Connect([&notice] { notice.SetActive(false); });
    retry.onClick.Connect(list, &List::NextSearches);
    OnEvent("Show Notification SearchOffline").Connect([&notice] { notice.SetActive(true); });
    return notice;
}

}  // namespace

Button& AddRemnantSheet(const SystemParts& parts, const SystemButtons& buttons, View& searchView, Button& blackHoles,
                        Button& magnetars) {
    const Sheet sheet = AddSheet(parts.shell.sheets, "RemnantView", Dynamic(), {.fitContent = false});
    Button& back = AddIconButton(sheet.header, "Back", "arrow_back");
    back.Owner().SetSiblingIndex(0);
    back.onClick.Connect(sheet.view, &View::Hide);
    back.onClick.Connect(searchView, &View::Show);

    auto& list = AddGrid<List>(sheet.body, "Remnants", Rows, AddRemnantRow);
    list.LoadingAnimation = AddSpinner(sheet.body).Owner();
    list.VisitS2 = buttons.visitSystem.Owner();
    list.ParentView = sheet.view;
    list.BlackHoleText = CaptionOf(blackHoles);
    list.MagnetarText = CaptionOf(magnetars);
    list.CurrentText = sheet.title;
    list.pinExtraScript = parts.pin;

    // AddRetry runs once, when this lambda is made; both buttons copy the lambda and share that
    // one notice. The old rows go and the kind is set before Search starts, so that the two kinds
    // do not mix.
    const auto open = [sheet, &list, &searchView, &failure = AddRetry(sheet, list)](const char* kind) {
        searchView.Hide();
        sheet.view.Show();
        sheet.scroll.SetOffset(0);
        failure.SetActive(false);
        list.ResetItems();
        list.setSummary(kind);
        list.Search();
    };
    blackHoles.onClick.Connect([open] { open("BlackHole"); });
    magnetars.onClick.Connect([open] { open("Magnetar"); });
    searchView.onShow.Connect(sheet.view, &View::Hide);
    parts.pin.onStage.Connect(sheet.view, &View::Hide);
    return back;
}

}  // namespace Zentara::SectorScene::S3
