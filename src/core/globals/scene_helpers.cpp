// The helpers of CommonGlobals that the scenes and the panels share.
#include <algorithm>

#include "core/globals/common_globals.h"
#include "core/globals/discovery_tips.h"
#include "core/shell/content_fitter_refresh.h"
#include "core/view/pin_text.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/scene/clock.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

constexpr float TipDelaySeconds = 3;

// One row of a pin's summary: its icon, and the kinds of body that it counts.
struct SummaryGroup {
    // Compared as a whole with a sprite's name, so the commas in the planet entry are part of one
    // name and not a list.
    const char* icon;
    std::vector<std::string> kinds;
};

// The rows of a summary appear in this order. A kind that stands in no group is not counted.
const SummaryGroup SummaryGroups[] = {
    {"singleStar", {"Star", "VariableStar"}},
    {"blackhole", {"BlackHole"}},
    {"PSR", {"NeutronStar"}},
    {"magnetar", {"Magnetar"}},
    {"planet, saturn, astronomy, galaxy", {"Planet"}},
    {"envelopedStar", {"EnvelopedStar"}},
    {"Debris", {"Disk"}},
};

}  // namespace

Sprite CommonGlobals::GetIconType(const std::string& name) {
    // Uses find and not [], which would add an empty entry to the shared map for each unknown
    // name.
    const auto type = ObjectTypes.find(name);
    return type == ObjectTypes.end() ? Sprite{} : GetIconTypeForPin(type->second);
}

Sprite CommonGlobals::GetIconTypeForPin(const std::string& name) {
    for (const Sprite& icon : Instance().PinIcons) {
        if (icon.Name() == name) return icon;
    }
    return {};
}

Sprite CommonGlobals::GetObjectSprite(const std::vector<Sprite>& spriteList, const std::string& name) const {
    for (const Sprite& sprite : spriteList) {
        // Matches part of a name without regard to case, and the first match wins, so the order of
        // the list matters.
        if (Contains(ToLower(sprite.Name()), ToLower(name))) return sprite;
    }
    return DefaultSprite;
}

Object& CommonGlobals::CreateObject(const std::string& name, Object& pinHolder, FloatingTarget& target, bool active,
                                    bool hideifclose, std::optional<Color> color) const {
    PinText& label = PinText::Create(TextAboveTemplate, name, pinHolder, target);
    label.hideIfTooClose = hideifclose;
    if (color) label.title->color = *color;
    label.Owner().SetActive(active);
    return label.Owner();
}

void CommonGlobals::CreatePinInfo(Object& parent, ObjectList& savedObjects, const CountMap& sysSummary, int del) const {
    // With any other `del` the new rows are added behind those already in the list.
    if (del == 0) DestroyObjectsInList(savedObjects);
    for (const SummaryGroup& group : SummaryGroups) {
        long long total = 0;
        // The kinds of a group share one row: 3 "Star" and 2 "VariableStar" give a single "5"
        // beside the "singleStar" icon.
        for (const std::string& kind : group.kinds) total += sysSummary.ValueOr(kind);
        if (total > 0) InstantiateInfo(static_cast<int>(total), GetIconTypeForPin(group.icon), parent, savedObjects);
    }
}

void CommonGlobals::InstantiateInfo(int no, const Sprite& img, Object& parent, ObjectList& savedObjects) const {
    Object& number = Instantiate(PinObjectNumberTemplate, parent);
    number.Get<Text>().SetText(" " + std::to_string(no));
    Object& icon = Instantiate(PinObjectImageTemplate, parent);
    icon.Get<Image>().sprite = img;
    if (parent.name == "ExtraInfo") {
        // 36 and 50 pixels of a screen 1080 wide, which has two pixels to the unit.
        number.Get<Text>().SetFontSize(18);
        RectOf(icon).SetPreferredSize(Vec2(25));
    }
    // Both go into the list, since DestroyObjectsInList removes only what it finds there.
    savedObjects.insert(savedObjects.end(), {number, icon});
}

void CommonGlobals::DestroyObjectsInList(ObjectList& GOList) {
    for (const Ref<Object>& object : GOList) {
        // An entry may have gone already, for instance along with its scene, so it is tested
        // before use.
        if (object) object->Destroy();
    }
    GOList.clear();
}

std::string CommonGlobals::PadBoth(const std::string& str, int length) {
    // Counts code points and not bytes, so an accented letter does not shorten the padding. An odd
    // space goes to the right: "ab" at length 5 has 3 to spare, 1 before and 2 after. A text that
    // is already long enough comes back unchanged.
    const int spare = std::max(0, length - static_cast<int>(DecodeUtf8(str).size()));
    return std::string(spare / 2, ' ') + str + std::string(spare - spare / 2, ' ');
}

Task CommonGlobals::MoveObjectCloser(Ref<Object> go) {
    // `go` must be alive when the task starts, as it is tested only from the loop on.
    const Vec3 from = go->localPosition;
    // The object can be destroyed while the task waits for a frame, so `go` is tested again before
    // each step.
    for (float t = 0; t < 1 && go;) {
        // At a time scale of 0 `t` stands still, and the object waits where it is.
        t += Time().delta * Time().timeScale;
        go->localPosition = Lerp(from, Vec3(0), t);
        co_await NextFrame{};
    }
}

// `name` is taken by value because the task outlives the call: a reference could dangle after the
// wait.
Task CommonGlobals::CheckTipExists(std::string name) {
    co_await Seconds{TipDelaySeconds};
    // Looked up after the wait, so the name is sought in the system on show by then. If the user
    // has moved on to one without such a component, the task ends quietly.
    const auto component = currentObjectInfo ? ParseComponents(currentObjectInfo->COMPONENT, name) : nullptr;
    if (!component) co_return;
    if (const auto tip = UnseenTip(*component)) {
        PopupWindow->Child(TipTextChild).Get<Text>().SetText(TipStrings.at(tip->index));
        PopupWindow->SetActive(true);
        // Saved after the popup is shown, so a tip that was never reached stays unseen.
        Saves().Save(tip->key, true);
    }
    PopupWindow->Get<ContentFitterRefresh>().RefreshContentFitters();
}

std::shared_ptr<SystemComponent> CommonGlobals::ParseComponents(const RecordList<SystemComponent>& components,
                                                                const std::string& name) {
    RecordList<SystemComponent> nextLevel;
    // The whole level is compared before its children are searched, so of two components with the
    // same name the one nearer the top is found.
    for (const auto& component : components) {
        if (component->NAME == name) return component;
        nextLevel.insert(nextLevel.end(), component->CHILDREN.begin(), component->CHILDREN.end());
    }
    return nextLevel.empty() ? nullptr : ParseComponents(nextLevel, name);
}

}  // namespace Zentara
