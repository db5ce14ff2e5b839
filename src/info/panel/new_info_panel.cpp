/*
 * Runs the info panel: it fetches the article and record of the chosen object, clears old rows and
 * builds new ones. The record passes through the save store, from which ShowInfo and
 * CreateInfoPanelSections each load it afresh into objInfo.
 */
#include "info/panel/new_info_panel.h"

#include "core/languages/language_state.h"
#include "engine/base/strings.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

std::shared_ptr<ObjectInfo> StoredRecord() {
    return Saves().Load("ObjectInfo", std::shared_ptr<ObjectInfo>());
}

}  // namespace

void NewInfoPanel::OnStart() {
    QueryWikipedia(Contains(World::Get().SceneName(), "Galaxy") ? "Milky Way galaxy" : "The Solar System");
}

const std::string& NewInfoPanel::CurrentObject() {
    return CommonGlobals::Instance().InfoPanelCurrentObject->GetText();
}

void NewInfoPanel::QueryWikipedia(const std::string& name) {
    // Both earlier requests are stopped before new ones start, so that a late answer can't replace
    // the newer object's text.
    recordQuery_.Stop();
    introQuery_.Stop();
    ShowIntroduction({});
    // Only a name with exactly two candidates also fetches a record, by the first of them.
    if (Split(name, "|").size() == 2) {
        recordQuery_ = StartTask(CommonGlobals::GETObjectInfo(ObjectInfoUri(FirstCandidate(name)), [](bool) {}));
    }
    // The name is captured by value because the answer arrives after this call has returned; the
    // panel itself is captured by pointer and must still exist then.
    const auto arrived = [this, name](const WikiIntro& intro) {
        ShowIntroduction(intro);
        CommonGlobals::Instance().TitleText->SetText(IntroductionTitle(name, intro));
    };
    introQuery_ = StartTask(RequestIntroduction(name, arrived));
}

void NewInfoPanel::ShowIntroduction(const WikiIntro& intro) {
    WikiButton->SetActive(!intro.first.empty());
    wikiText->SetText(TidyIntroduction(intro.second));
}

void NewInfoPanel::ShowInfo() {
    for (ObjectList* rows : {&InfoPanelHZGroups, &InfoPanelComponents, &InfoPanelCompHZGroups, &ComparisonHZGroups}) {
        CommonGlobals::DestroyObjectsInList(*rows);
    }
    objInfo = StoredRecord();
    onCleared();
}

void NewInfoPanel::CreateInfoPanelSections() {
    objInfo = StoredRecord();
    CheckPanels();
    ImagesButton->SetActive(objInfo && !objInfo->TYPE.IsAbsent());
    if (objInfo) {
        for (const FactRow& row : ObjectFacts(*objInfo, Vocabulary::OfScene())) {
            AddInfopanelItem(row, InfoPanelHZGroups, *SystemInfoText);
        }
        ComponentsParse(objInfo->COMPONENT, nullptr);
    }
    CheckComponents();
    onBuilt();
}

void NewInfoPanel::CheckPanels() {
    const bool system = objInfo && !objInfo->SYSTEMTYPE.IsAbsent();
    for (const Ref<Object>& section : {ComponentsSection, ComponentInfoSection, SystemInfoSection})
        section->SetActive(system);
    // The button is only switched off here, never on.
    if (!system) CompareButton->SetActive(false);
    // A star system has its statistics button even if one of these tests holds.
    const bool uncounted = !objInfo || objInfo->TYPE == "Satellite Galaxy" || objInfo->TYPE == "Region" ||
                           objInfo->NAME == "Milky Way Galaxy";
    StatisticsButton->SetActive(system || !uncounted);
}

void NewInfoPanel::ResetScroll() {
    scrolling_.Stop();
    InfoPanelContent->SetOffset(0);
}

Object& NewInfoPanel::AddRow(const Template& recipe, ObjectList& group, Object& parent) {
    Object& row = Instantiate(recipe, parent);
    // Each row takes the opposite background of the one before, and since `flip` is a member, the
    // alternation carries on across groups.
    row.Get<Image>().SetEnabled(std::exchange(flip, !flip));
    group.emplace_back(row);
    return row;
}

void NewInfoPanel::AddInfopanelItem(const FactRow& row, ObjectList& group, Object& parent) {
    const Object& object = AddRow(row.value ? HorizontalGroupTemplate : HeaderTemplate, group, parent);
    object.Child(FactRowPart::Label).Get<Text>().SetText(row.label);
    // Headers have no value, so only the label is set on them.
    if (row.value) object.Child(FactRowPart::Value).Get<Text>().SetText(*row.value);
}

}  // namespace Zentara
