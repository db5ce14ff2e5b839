#pragma once

#include "core/view/target_label.h"

namespace Zentara {

// The floating name of a target.
class PinText : public TargetLabel {
public:
    // Where labels would cover each other, the one of greater importance stays; of equally important ones that of the
    // target in front, or else the one that was made first.
    float importance = 0;

    // A label from the template, named `name`, under `pinHolder`, that follows `target` as the main camera sees it.
    static PinText& Create(const Template& recipe, const std::string& name, Object& pinHolder, FloatingTarget& target);

    void Pick(Vec2 pickScreenPoint);

protected:
    bool IsSuppressed() const override { return crowdedOut_; }

private:
    friend class LabelCrowd;

    bool crowdedOut_ = false;
};

// Sits on the holder of name labels and fades out those that would lie on top of others or of the interface, or off the
// screen, so that every name on show can be read whole. The name of the picked target gives way to nothing but the
// interface, its own card among it, which names the target anyway.
class LabelCrowd : public Component {
public:
    // Parts of the interface that the labels keep clear of while those are on show, such as the pin or a sheet.
    std::vector<Ref<RectTransform>> obstacles;
    // Labels stand below its bottom across the whole screen, out of the band of the title.
    Ref<RectTransform> ceiling;
    // The pin, whose target is the one picked.
    Ref<TargetLabel> pin;
    // The least room about a label, as a share of the shorter screen side.
    float spacing = 0;

protected:
    void OnLateFrame() override;
    int FrameOrder() const override { return 10; }

private:
    bool IsPicked(const PinText& label) const;
    // The picked one first, then by importance, then the nearer first.
    std::vector<PinText*> PlacedLabels() const;
    // How near its target seems to the choice between equally important labels.
    static float Nearness(const PinText& label);
    std::vector<Rect> ObstacleRects() const;
    // The part of the screen where labels may stand.
    Rect Room() const;
};

}  // namespace Zentara
