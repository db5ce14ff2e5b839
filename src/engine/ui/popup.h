#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/view.h"

namespace Engine {

// A view for one showing: its object is destroyed once it has been hidden.
class Popup : public View {
public:
    std::vector<Ref<Text>> labels;
    bool hideOnClickAnywhere = false;
    bool autoHide = false;
    float autoHideDelay = 4;  // seconds after it was shown

    // Gives the labels their texts in order; a text or a label too many is left alone.
    void SetLabelTexts(const std::vector<std::string>& texts);

    // Shown, and left to the user's choice: no tap elsewhere and no time hides it.
    bool AwaitsAnswer() const { return IsShown() && !hideOnClickAnywhere && !autoHide; }
    // Shows it, unless another popup awaits an answer: then once that one has been answered and is gone, so that a
    // popup never covers the question that the user is about to answer.
    void ShowInTurn();
    // Hides it, or drops it while it still waits for its turn.
    void Withdraw();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float shownSeconds_ = 0;
    bool waiting_ = false;
};

// The scene's popup templates by name. Popups are made as children of its object.
class PopupDatabase : public Component {
public:
    // Each builds an object that carries a Popup.
    std::map<std::string, Template, std::less<>> templates;

    // Throws when the scene has none.
    static PopupDatabase& OfScene();
    // A new popup, not yet shown. Throws when there is no such template.
    Popup& GetPopup(std::string_view name);
};

}  // namespace Engine
