#pragma once

#include <functional>
#include <optional>

#include "scenes/theme/theme.h"

namespace Zentara::Scenes {

using namespace Theme;

// The pixels that a hint points at; none while that cannot be touched. An empty rectangle is only a place to stand.
using Locator = std::function<std::optional<Rect>()>;

// Where an object of the interface lies, while it is on show and not covered.
Locator At(Object& object);
inline Locator At(const Component& component) {
    return At(component.Owner());
}

// A bubble (child 0) with a text (its child 0), and a ring round what that is about. It stops no touch.
class Hint : public Element {
public:
    explicit Hint(Locator where) : where_(std::move(where)) {}

    void Adjust(Appearance& appearance) const override { appearance.alpha *= alpha_; }
    void DrawOver(Painter& painter) override;

protected:
    void OnDeactivate() override { alpha_ = 0; }

private:
    friend class HintBoard;

    void PointAt(const Rect& pixels);

    Locator where_;
    Rect target_, bubble_;  // units
    float alpha_ = 0;
};

// Shows one hint at a time: of the active ones that have something to point at, the one that was added last.
class HintBoard : public Component {
public:
    std::function<bool()> keepQuiet;

    Object& AddHint(Object& parent, const Caption& text, Locator where, std::string_view icon = "");

protected:
    void OnLateFrame() override;
    // After the pin's card has found its place.
    int FrameOrder() const override { return 20; }

private:
    std::vector<Ref<Hint>> hints_;
};

}  // namespace Zentara::Scenes
