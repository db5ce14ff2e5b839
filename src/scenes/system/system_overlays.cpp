/*
 * Adds the layers that come and go over the sky, and fades the names with the views beneath them.
 * Veil::Follow chooses a direction at each stage change, and its OnLateFrame then moves the cover
 * a little per frame. The spinner follows the sector builder's signals instead, and the tip is
 * handed to the globals as PopupWindow.
 */
#include "engine/scene/clock.h"
#include "engine/ui/motion.h"
#include "scenes/system/system_parts.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;

// Darkens the sky as the camera plunges into a system, and lifts from each new view.
class Veil : public Image {
public:
    void Follow(Stage stage) {
        const bool newView = stage == Stage::Loading || stage == Stage::Sector;
        // Loading and Sector start fully black. Loading stays so because it is also closing, while
        // Sector clears from there. Travelling darkens from whatever cover there is.
        if (newView) cover_ = 1;
        closing_ = stage == Stage::Loading || stage == Stage::Travelling;
    }

protected:
    void OnLateFrame() override {
        cover_ = Advance(cover_, closing_, closing_ ? 1.2f : 0.6f);
        // The cube keeps the sky clear for longer: a cover of 0.5 gives an alpha of only 0.125.
        color = Colors::Black.WithAlpha(cover_ * cover_ * cover_);
    }

private:
    // Black from the first frame, until a stage arrives that opens the veil.
    float cover_ = 1;
    bool closing_ = true;
};

// The names belong to whichever view is on show, and go while a panel hides both.
class NamesFollowViews : public CanvasGroup {
protected:
    void OnLateFrame() override {
        const Scene3Globals& globals = Scene3Globals::Instance();
        alpha = globals.Scene3->IsActiveSelf() || globals.Scene2->IsActiveSelf() ? 1 : 0;
    }
};

void AddBusySign(const SystemParts& parts) {
    Object& spinner = AddSpinner(parts.hud.subtitle, 20, Role::SkyAccent).Owner();
    parts.pin.LoadingCircle = spinner;
    parts.space.sectorBuilder.onRequested.Connect([&spinner] { spinner.SetActive(true); });
    parts.space.sectorBuilder.onSettled.Connect([parts, &spinner] {
        // A sector that settles in another stage, such as Travelling, leaves the spinner turning.
        if (parts.pin.CurrentStage() == Stage::Sector) spinner.SetActive(false);
    });
}

// Keeps the title and the bar legible over the beams and jets of a stellar remnant.
Object& AddShade(Object& parent) {
    constexpr Color Dark = Colors::Black.WithAlpha(0.7f);
    Object& shade = AddArea(parent, "Shade");
    shade.SetActive(false);
    // The top fifth of the screen fades downwards from dark to clear, and the bottom fifth mirrors
    // it.
    Image& top = AddArea(shade, "Top", {.anchorMax = {1, 0.2f}}).Add<Image>();
    top.color = Dark;
    top.box.bottomColor = Colors::Clear;
    Image& bottom = AddArea(shade, "Bottom", {.anchorMin = {0, 0.8f}}).Add<Image>();
    bottom.color = Colors::Clear;
    bottom.box.bottomColor = Dark;
    return shade;
}

void AddDiscoveryTip(const SystemParts& parts) {
    const MessageCard tip = AddMessageCard(parts.shell.hints, "Discovery", {"", "A discovery", Dynamic(), {"Got it"}});
    tip.title.SetStyle(Type::Strong);
    tip.text.SetStyle(Type::Detail);
    tip.root.Get<LayoutGroup>().EditStyle() = {Space::Tiny, Insets::Symmetric(Space::Large, 16)};
    RectOf(tip.root).SetHints({});
    Placement side = Placement::Hug(Anchor::BottomRight, Vec2(-Space::Large));
    side.fitWidth = Fit::Anchors;
    side.sizeDelta.x = 270;
    PlaceByOrientation(tip.root, Placement::BottomEdge({Space::Large, 0, Space::Large, 120}), side);
    tip.root.Add<ContentFitterRefresh>();
    tip.buttons.Child(0).Get<Button>().onClick.Connect([&card = tip.root] { card.SetActive(false); });
    // With an empty list no stage matches, so each stage change hides the tip and none shows it.
    ShowDuring(parts.pin, tip.root, {});
    parts.shell.globals.PopupWindow = tip.root;
}

}  // namespace

void AddOverlays(const SystemParts& parts) {
    parts.shell.pinHolder.Add<NamesFollowViews>();
    parts.pin.BG = AddShade(parts.shell.labels);
    parts.pin.onStage.Connect(AddArea(parts.shell.labels, "Veil").Add<Veil>(), &Veil::Follow);
    AddBusySign(parts);
    AddDiscoveryTip(parts);
}

}  // namespace Zentara::SectorScene::S3
