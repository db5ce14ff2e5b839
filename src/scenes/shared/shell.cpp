/*
 * Sets up what scenes with an interface share, in two steps. AddShell creates the globals, the
 * event handlers, the popups and the canvases; the scene then adds its own content, and
 * FinishShell gathers the fixed labels. FinishShell belongs at the end, since it finds only labels
 * that exist by then, and it should run once, as it appends to the list.
 */
#include "scenes/shared/shell.h"

#include "core/shell/popup_text.h"
#include "core/shell/rating_prompt.h"
#include "engine/scene/events.h"
#include "scenes/shared/label_templates.h"
#include "scenes/shared/popups.h"

namespace Zentara::Scenes {
namespace {

constexpr float RatingDelaySeconds = 90;

// A label that only holds a text for code to read.
Text& AddHiddenLabel(Object& root, std::string name, const Caption& text) {
    // The holder is inactive, so its text is not drawn but can still be read through the
    // reference.
    Object& holder = root.AddChild(std::move(name));
    holder.SetActive(false);
    return SetLabel(holder, text);
}

CommonGlobals& AddGlobals(Object& root, TextTable otherStrings) {
    auto& globals = root.AddChild("CommonGlobals").Add<CommonGlobals>();
    globals.OtherStrings = std::move(otherStrings);
    globals.TipList = LoadingTips();
    globals.PinIcons = SpriteAtlas::Load("assets/icons/pins").sprites;
    globals.TextAboveTemplate = AddNameLabel;
    globals.PinObjectNumberTemplate = AddSummaryCount;
    globals.PinObjectImageTemplate = AddSummaryIcon;
    globals.InfoPanelCurrentObject = AddHiddenLabel(root, "InfoPanelCurrentObject", Dynamic());
    return globals;
}

}  // namespace

Shell AddShell(Object& root, TextTable otherStrings, std::function<bool()> goBack) {
    CommonGlobals& globals = AddGlobals(root, std::move(otherStrings));
    auto& rating = root.AddChild("RatingPrompt").Add<RatingPrompt>();
    OnEvent("Request rating").Connect(rating, [&rating] { rating.RequestRating(RatingDelaySeconds); });
    OnEvent(BackEvent).Connect([goBack] {
        // An empty `goBack` counts as a key that was not used, so the exit popup opens.
        if (!goBack || !goBack()) PopupText::CreatePopup("Exit");
    });
    AddPopups(root);
    ShowPopupOn("SavesUnkept", "SavesUnkept");

    Object& labels = AddArea(*AddCanvas(root, "Labels", Layer::Labels).Parent(), "Sky");
    Object& pinHolder = AddArea(labels, "PinHolder");
    // Braced initialisers run from left to right, so the canvases are created from the bottom
    // layer to the top.
    return {root,
            globals,
            labels,
            pinHolder,
            pinHolder.Add<LabelCrowd>(),
            AddCanvas(root, "Hud", Layer::Hud),
            AddCanvas(root, "Sheets", Layer::Sheets),
            AddCanvas(root, "Hints", Layer::Hints)};
}

void FinishShell(const Shell& shell) {
    auto& labels = shell.globals.TransText;
    for (const FixedText* marker : shell.root.FindAll<FixedText>()) labels.emplace_back(marker->Owner().Get<Text>());
    const Ref<Text> planet = AddHiddenLabel(shell.root, "PlanetWord", "Planet");
    // The planet word must stand exactly at TransLabel::Planet. If the index were 5 and the scene
    // had 3 labels, places 3 and 4 would be filled with the same word and the insertion would make
    // 6 entries. With 8 labels, those from place 5 on would move up by one.
    if (labels.size() < TransLabel::Planet) labels.resize(TransLabel::Planet, planet);
    labels.insert(labels.begin() + TransLabel::Planet, planet);
}

void ShowPopupOn(std::string_view event, const std::string& popupName) {
    OnEvent(event).Connect([popupName] { PopupText::CreatePopup(popupName); });
}

}  // namespace Zentara::Scenes
