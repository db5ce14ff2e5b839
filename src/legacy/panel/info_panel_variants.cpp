/*
 * Connects the panel to the selections of the galaxy and sector scenes. On "InfoPanel" the shared
 * base shows the structure's pictures at once, while the derived panels wait a frame, then request
 * the article and facts and clear the selection. That order matters, because the pictures are
 * taken from the same foundObj that is cleared later.
 */
#include "legacy/panel/info_panel_variants.h"

#include "core/languages/languages.h"
#include "engine/base/log.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "galaxy/panel/captions.h"
#include "legacy/panel/fact_text.h"

namespace Zentara::GalaxyScene {

void InfoPanelS1Common::DeselectEverything() {
    InfoPanel::DeselectEverything();
    Scene1GlobalsCommon::DeselectAll(*Scene1GlobalsCommon::Instance().Scene1Parent, false);
}

void InfoPanelS1Common::OnMessage(std::string_view event) {
    InfoPanel::OnMessage(event);
    if (event == "InfoPanel" && picturePager && Scene1GlobalsCommon::foundObj)
        ShowPictures(Scene1GlobalsCommon::foundObj);
}

void InfoPanelS1Common::ShowPictures(const StructureRef& structure) {
    // These are children 2 and 3 of the content, the pager and its caption. Both are hidden for a
    // structure without pictures.
    for (const int child : {InfoPanelPart::FirstRow, InfoPanelPart::FirstRow + 1})
        Content().Child(child).SetActive(!structure->IMG.empty());
    Scene1GlobalsCommon::setSprites(*structure);
    // Has to be set before getImageTranslations, which reads the structure from here.
    foundObjforTexture = structure;
    if (Languages::language != "en") getImageTranslations();
    picturePager->RetrieveDataAndUpdate(static_cast<int>(structure->IMG.size()));
}

void InfoPanelS1Common::getImageTranslations() {
    const RecordList<ImgInfo> pictures = foundObjforTexture->IMG;
    if (pictures.empty()) {
        textBelowImage->SetText("");
        return Log("No image available. " + foundObjforTexture->NAME + " has no pictures.");
    }
    // The lambda holds its own copy of the list, so captions go to the pictures they were
    // requested for. The caption is refreshed last, or the pager would keep the untranslated text
    // until the page turned.
    const auto arrived = [this, pictures](bool) {
        ApplyCaptions(pictures, Languages::StoredPairs());
        picturePager->RefreshCaption();
    };
    captionQuery_.Stop();
    captionQuery_ = StartTask(RequestCaptions(*foundObjforTexture, arrived));
}

void S1OLD::InfoPanelS1OLD::OnMessage(std::string_view event) {
    InfoPanelS1Common::OnMessage(event);
    if (event == "InfoPanel" && Scene1GlobalsCommon::foundObj) StartTask(OpenInfoPanel(Scene1GlobalsCommon::foundObj));
}

Task S1OLD::InfoPanelS1OLD::OpenInfoPanel(StructureRef structure) {
    co_await NextFrame{};
    RaiseEvent("Reset Arrow");
    // The structure's own page name takes precedence, and its plain name serves if there is none.
    QueryWikipedia(structure->WIKIPAGE.empty() ? structure->NAME : structure->WIKIPAGE);
    const auto galaxyTypes = Saves().Load("GalaxyType", RecordList<GalaxyType>());
    DBText->SetText(
        StructureFactText(*structure, galaxyTypes, Languages::language, CommonGlobals::Instance().OtherStrings));
    // Uses up the selection, so another "InfoPanel" event without a new one does not load
    // everything again.
    Scene1GlobalsCommon::foundObj = nullptr;
}

void S1::InfoPanelS2OLD::OnMessage(std::string_view event) {
    InfoPanelS1Common::OnMessage(event);
    if (event == "InfoPanel" && !CommonGlobals::CurrentName.empty())
        StartTask(OpenInfoPanel(CommonGlobals::CurrentName));
}

Task S1::InfoPanelS2OLD::OpenInfoPanel(std::string name) {
    co_await NextFrame{};
    // Offers two candidates: "Vega" becomes "Vega|Vega_(star)".
    QueryWikipedia(name + "|" + name + "_(star)");
    QueryStarDatabase(name);
    // The coroutine works on its own copy of the name, so clearing the shared one does not affect
    // the running queries.
    CommonGlobals::CurrentName = Absent;
}

}  // namespace Zentara::GalaxyScene
