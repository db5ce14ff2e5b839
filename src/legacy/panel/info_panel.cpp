/*
 * Moves the legacy panel between its two positions and fills it with an article and a system's
 * facts. Game events arrive in OnMessage, which variants extend, and lead to PanelUp, PanelDown or
 * a raised event. QueryWikipedia clears the rows of the last object, so it has to come before
 * QueryStarDatabase, whose answer adds new ones. Each query keeps its own task handle, and a new
 * request stops the one before it.
 */
#include "legacy/panel/info_panel.h"

#include "engine/base/log.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "galaxy/lists/category_list.h"
#include "info/panel/introduction.h"
#include "legacy/panel/fact_text.h"

namespace Zentara {
namespace {

constexpr float DownHeight = 460, SwipeLingerSeconds = 0.6f;
constexpr int RowLabelChild = 1;
// Its lower corners hang out of sight in both positions.
constexpr Placement UpPlace{.position = {0, 10}, .sizeDelta = {0, 20}};
// The centre lies at 80 - 460 / 2 = -150, so the panel reaches from 380 units above the parent's
// lower edge to 80 units below it.
constexpr Placement DownPlace{
    .anchorMin = {0, 1}, .position = {0, InfoPanel::Overhang - DownHeight / 2}, .sizeDelta = {0, DownHeight}};

// The two zones are shared through CommonGlobals and are switched as a pair: the top one while the
// panel is up, the bottom one while it is down.
void ShowSwipeZones(bool up) {
    CommonGlobals::Instance().TopSwipeZone->SetActive(up);
    CommonGlobals::Instance().BottomSwipeZone->SetActive(!up);
}

}  // namespace

void InfoPanel::OnCreate() {
    scroll_ = Owner().Child(InfoPanelPart::Body).Child(0).Get<ScrollView>();
    RectOf(*this).Place(DownPlace);
    // An inactive panel ignores events altogether. OnMessage is virtual, so a derived panel
    // receives them through this one connection.
    OnAnyEvent().Connect(*this, [this](std::string_view event) {
        if (IsActive()) OnMessage(event);
    });
}

void InfoPanel::OnMessage(std::string_view event) {
    if (event == "InfoPanel") {
        // Without this, a hide begun by DeselectEverything would still switch off the bottom zone
        // shortly after a new object was opened.
        hidingSwipe_.Stop();
        ShowSwipeZones(panelStatus == Up);
    }
    if (event == "InfoPanel Down") PanelDown();
    if (event == "Reset Arrow" && panelStatus == Down) TurnArrow(0);
    // Going back takes one step at a time: a raised panel is lowered first, and only a lowered one
    // asks to be hidden.
    if (event == BackEvent) panelStatus == Down ? RaiseEvent("HideInfoPanel") : PanelDown();
    Log("Received the '" + std::string(event) + "' game event.");
}

void InfoPanel::PanelUp() {
    panelStatus = Up;
    ShowSwipeZones(true);
    RectOf(*this).Place(UpPlace);
    RaiseEvent("Deactivate BottomBar");
    TurnArrow(180);
}

void InfoPanel::PanelDown() {
    // Does nothing if the panel is down already, so the bottom bar is activated only by a real
    // change and the reader's scroll offset is kept.
    if (std::exchange(panelStatus, Down) == Down) return;
    ShowSwipeZones(false);
    RectOf(*this).Place(DownPlace);
    RaiseEvent("Activate BottomBar");
    TurnArrow(0);
    scroll_->SetOffset(0);
}

void InfoPanel::TurnArrow(float degrees) {
    RectOf(Owner().Child(InfoPanelPart::Handle).Child(0)).rotation = degrees;
}

void InfoPanel::DeselectEverything() {
    hidingSwipe_.Stop();
    // Starting anew gives the zone its full 0.6 seconds after the latest deselection.
    hidingSwipe_ = StartTask(HideBottomSwipe());
}

Task InfoPanel::HideBottomSwipe() {
    co_await Seconds{SwipeLingerSeconds};
    CommonGlobals::Instance().BottomSwipeZone->SetActive(false);
}

void InfoPanel::QueryWikipedia(const std::string& name) {
    RectOf(Owner().Child(InfoPanelPart::Grip)).rotation = 0;
    // The list is emptied before its objects are destroyed, so it never refers to rows that are
    // gone.
    for (const Ref<Object>& part : std::exchange(InfoPanelObjects, {})) part->DestroyNow();
    // Until the answer, the last object's title and article must not stand over the new facts.
    ShowIntroduction(name, {});
    introQuery_.Stop();
    introQuery_ =
        StartTask(RequestIntroduction(name, [this, name](const WikiIntro& intro) { ShowIntroduction(name, intro); }));
    scroll_->SetOffset(0);
}

void InfoPanel::ShowIntroduction(const std::string& name, const WikiIntro& intro) {
    // An empty first half of the answer means that no article was found. The text is then blank,
    // and the title is made with the name that was asked for.
    wikiText->SetText(intro.first.empty() ? "" : TidyIntroduction(intro.second));
    Owner().Child(InfoPanelPart::Title).Get<Text>().SetText(IntroductionTitle(name, intro));
}

void InfoPanel::QueryStarDatabase(const std::string& sysname) {
    DBText->SetText("");
    recordQuery_.Stop();
    const auto answered = [this, sysname](bool succeeded) { AfterObjectRequest(sysname, succeeded); };
    recordQuery_ = StartTask(CommonGlobals::GETObjectInfo(ObjectInfoUri(sysname), answered));
}

void InfoPanel::AfterObjectRequest(const std::string& sysname, bool succeeded) {
    // The flag is used up only by a failure, because && stops early on success. The first failed
    // request notifies, later ones stay silent.
    if (!succeeded && std::exchange(firstNotif, false)) RaiseEvent("Show Notification OfflineDB");
    try {
        const auto system = Saves().Load<std::shared_ptr<ObjectInfo>>("ObjectInfo");
        // After a failure the store may still hold the last system. It is used only if its name is
        // the one asked for: with "Sol" stored, a failed request for "Sirius" throws.
        if (!system || (!succeeded && system->NAME != sysname))
            throw std::runtime_error("No record of " + sysname + " is stored");
        DBText->SetText(SystemFactText(*system, CommonGlobals::Instance().OtherStrings));
        for (const auto& component : system->COMPONENT) addSystemComponent(InfoPanelPart::FirstRow, *component);
    } catch (const std::exception& error) {
        // Also reached when a string table entry is out of range, since that exception derives
        // from std::exception.
        DBText->SetText("");
        Log(std::string(error.what()) + "\nServer is down, cannot create settings file.");
    }
}

Object& InfoPanel::AddPart(const Template& recipe, const std::string& name, int siblingIndex) {
    Object& part = Instantiate(recipe, Content());
    part.name = name;
    part.SetSiblingIndex(siblingIndex);
    // Being listed here is what lets the next QueryWikipedia remove the part.
    InfoPanelObjects.emplace_back(part);
    return part;
}

void InfoPanel::addSystemComponent(int siblingIndex, const SystemComponent& sysComp) {
    // These types get no row of their own, but the children below them are still visited.
    if (sysComp.TYPE != "Mass Center" && sysComp.TYPE != "Planet") {
        using GalaxyScene::S1::StarListItem;
        const Object& label = AddPart(SystemComponentTemplate, sysComp.NAME, siblingIndex++).Child(RowLabelChild);
        label.Get<Text>().SetText(sysComp.NAME);
        label.Get<Button>().onClick.Connect(label.Get<StarListItem>(), &StarListItem::ExpandInfo);
        // A row opens whatever follows it, so nothing may come between it and its text.
        Object& detail = AddPart(SystemComponentTextTemplate, "Text", siblingIndex++);
        detail.Get<Text>().SetText(ComponentFactText(sysComp, CommonGlobals::Instance().OtherStrings));
        detail.SetActive(false);
    }
    // The index is passed by value, so each child starts at the same place and a later one goes in
    // above an earlier one. With a parent at 2 and 3, the first child takes 4 and 5, and the
    // second then pushes it to 6 and 7.
    for (const auto& child : sysComp.CHILDREN) addSystemComponent(siblingIndex, *child);
}

}  // namespace Zentara
