/*
 * Creates pop-up messages from a name. RuleOf turns the name into a template and the text entries
 * for its labels and buttons, and CreatePopup withdraws older pop-ups of that template, fills in
 * the texts and hands the new one over to be shown in turn. The texts come from the shared table
 * in CommonGlobals, so they must be complete before SetTexts reads them.
 */
#include "core/shell/popup_text.h"

#include "core/globals/common_globals.h"
#include "core/globals/text_format.h"
#include "core/net/request_runner.h"
#include "core/shell/content_fitter_refresh.h"
#include "engine/base/strings.h"
#include "engine/store/saves.h"
#include "engine/ui/popup.h"

namespace Zentara {
namespace {

using namespace OtherString;

constexpr float TransitionSeconds = 10;

// A message's template, and the entries of its labels and of its buttons.
struct PopupRule {
    std::string recipe;
    std::vector<int> labels;
    std::vector<int> buttons;
};

// The same entry is given for both labels of the "Custom" template.
PopupRule Notice(int entry) {
    return {"Custom", {entry, entry}};
}

// The offline messages, for a failure that the server answered: it is not told as being offline.
PopupRule AsAnswered(PopupRule rule) {
    // The rule arrives as a copy, so the static table in RuleOf keeps its offline texts for the
    // next failure. "NoInternet" gets the title and message for an unusable answer;
    // "SearchOffline" names no OfflineTitle, so both its labels get the message.
    if (!LastFailureWasAnswered()) return rule;
    for (int& entry : rule.labels) entry = entry == OfflineTitle ? UnusableAnswerTitle : UnusableAnswerMessage;
    return rule;
}

PopupRule RuleOf(const std::string& name) {
    static const std::map<std::string, PopupRule> rules = {
        {"OLDXYZ", Notice(SectorAxesHint)},
        {"NoObj", Notice(NoObjects)},
        {"SearchOffline", Notice(SearchOffline)},
        {"OfflineDB", Notice(OfflineDatabase)},
        {"TransitionOLD0", Notice(TransitionStep0)},
        {"TransitionOLD1", Notice(TransitionStep1)},
        {"TransitionOLD2", Notice(TransitionStep2)},
        {"TransitionOLD3", Notice(TransitionStep3)},
        {"TransitionOLD4", Notice(TransitionStep4Format)},
        {"TransitionOLD5", Notice(TransitionStep5)},
        {"Exit", {"Exit", {ExitTitle, ExitQuestion}, {Confirm, Cancel}}},
        {"NoInternet", {"NoInternet", {OfflineTitle, NoInternetMessage}, {Confirm}}},
        {"ServerDown", {"ServerDown", {OfflineTitle, ServerDownMessage}, {Confirm}}},
        {"SavesUnkept", {"SavesUnkept", {SavesUnkeptTitle, SavesUnkeptMessage}, {Confirm}}},
        {"Once", {"Custom"}},
        {"LocalDB", {"Custom"}},
    };
    const auto rule = rules.find(name);
    // An unlisted name is taken as the name of a template, with no entries for labels or buttons.
    if (rule == rules.end()) return {name};
    const bool offline = name == "SearchOffline" || name == "NoInternet" || name == "ServerDown";
    return offline ? AsAnswered(rule->second) : rule->second;
}

void FillCatalogueCounts() {
    // Stored counts are used only as a pair, so a stored number is never shown beside a built-in
    // one.
    const bool known = Saves().KeyExists("ObjectsCount") && Saves().KeyExists("SectorsCount");
    const int objects = known ? Saves().Load<int>("ObjectsCount") : 3821487;
    const int sectors = known ? Saves().Load<int>("SectorsCount") : 2799515;
    std::string& entry = CommonGlobals::Instance().OtherStrings.at(TransitionStep4Format);
    // The filled text replaces the format in the shared table, where SetTexts then finds it by the
    // same entry number.
    entry = FillFormat(entry, {std::to_string(objects), std::to_string(sectors)});
}

void SetTexts(Popup& popup, const PopupRule& rule) {
    std::vector<std::string> labels;
    for (const int entry : rule.labels) labels.push_back(CommonGlobals::Other(entry));
    popup.SetLabelTexts(labels);
    // Buttons are matched by position, so the template needs at least as many as the rule lists:
    // for "Exit" the first gets Confirm and the second Cancel.
    for (int i = 0; i < std::ssize(rule.buttons); ++i) {
        const Object& button = popup.Owner().Child(PopupPart::Card).Child(PopupPart::Buttons).Child(i);
        button.FindInChildren<Text>()->SetText(CommonGlobals::Other(rule.buttons[i]));
    }
}

}  // namespace

void PopupText::CreatePopup(const std::string& PopupName) {
    const PopupRule rule = RuleOf(PopupName);
    PopupDatabase& database = PopupDatabase::OfScene();
    // A message takes the place of the last one of its kind, and does not pile up on it.
    for (Popup* earlier : database.Owner().FindAll<Popup>()) {
        // The kind is the template, not the requested name: "NoObj" and "OfflineDB" both use
        // "Custom", so one replaces the other. This runs before GetPopup, so the new pop-up is not
        // among those withdrawn.
        if (earlier->Owner().name == rule.recipe) earlier->Withdraw();
    }
    Popup& popup = database.GetPopup(rule.recipe);
    // The question about leaving the app needs a deliberate answer, so a click elsewhere does not
    // close it.
    popup.hideOnClickAnywhere = PopupName != "Exit";
    if (PopupName == "TransitionOLD4") FillCatalogueCounts();
    SetTexts(popup, rule);
    if (Contains(PopupName, "Transition")) popup.autoHideDelay = TransitionSeconds;
    // The card is laid out again after the texts have changed and before it is shown, so that its
    // size fits them.
    popup.Owner().Child(PopupPart::Card).Get<ContentFitterRefresh>().RefreshContentFitters();
    popup.ShowInTurn();
}

}  // namespace Zentara
