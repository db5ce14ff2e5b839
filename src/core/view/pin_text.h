#pragma once

#include <limits>

#include "core/view/target_label.h"

namespace Zentara {

// The floating name of a target.
class PinText : public TargetLabel {
public:
    // Where labels would cover each other, the one of greater importance stays, or else the one that was made first.
    float importance = 0;
    // It slides in from the screen's edge, and moves to the other side of its target when only that has room.
    bool dodges = false;
    // Its target cannot be seen just now.
    bool withheld = false;

    // A label from the template, named `name`, under `pinHolder`, that follows `target` as the main camera sees it.
    static PinText& Create(const Template& recipe, const std::string& name, Object& pinHolder, FloatingTarget& target);

    void Pick(Vec2 pickScreenPoint);

protected:
    bool IsSuppressed() const override { return crowdedOut_; }

private:
    friend class LabelCrowd;

    // What moves when it dodges: the text, or the ground that the text stands on.
    RectTransform& Plate() const;
    void ChangeSides();
    // Gives where the text will be, in pixels.
    Rect SlideOnScreen();

    bool crowdedOut_ = false;
};

// Sits on the holder of name labels and fades out those that would lie on top of others or off the screen.
class LabelCrowd : public Component {
public:
    // Parts of the interface that the labels keep clear of while those are on show, such as the pin.
    std::vector<Ref<RectTransform>> obstacles;
    // The least room about a label, as a share of the shorter screen side.
    float spacing = 0;
    // Labels of less importance stay hidden however much room there is.
    float leastImportance = std::numeric_limits<float>::lowest();
    // The room, in the same measure, that the target of a label on show keeps from the labels of lesser ones.
    float targetRadius = 0;

protected:
    void OnLateFrame() override;
    int FrameOrder() const override { return 10; }

private:
    std::vector<PinText*> PlacedLabels();
    std::vector<Rect> ObstacleRects() const;
};

}  // namespace Zentara
