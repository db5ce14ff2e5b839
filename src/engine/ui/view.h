#pragma once

#include <string_view>

#include "engine/scene/signal.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// Where a view fades in from and out to.
struct Transition {
    Vec2 slide{};  // units
    float scale = 1;
    float seconds = 0.22f;
};

// A part of the interface that is shown and hidden as a whole, named after its object. It starts hidden. A hidden
// view is not drawn and takes no touches, but its objects stay active: their components go on working.
class View : public Element {
public:
    Transition transition;
    bool hideOnBack = true;    // while shown it is on the back stack
    bool raiseOnShow = false;  // showing it moves it above its siblings

    // At the start of the transition.
    Signal<> onShow, onHide;
    // At the end of it.
    Signal<> onHidden;

    // Throws when the scene has no such view.
    static View& Named(std::string_view name);

    bool IsShown() const { return shown_; }
    void Show();
    void Hide();
    void SetShown(bool shown) { shown ? Show() : Hide(); }
    void ShowAtOnce();
    void HideAtOnce();

    void Adjust(Appearance& appearance) const override;

protected:
    void OnFrame() override;

private:
    bool shown_ = false;
    bool leaving_ = false;
    float progress_ = 0;
};

// What the back key does: hides the view or popup that was shown last, or else raises BackEvent.
void GoBack();

}  // namespace Engine
