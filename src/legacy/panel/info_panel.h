#pragma once

#include "core/globals/common_globals.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"

namespace Zentara {

// The children of the panel that code addresses by position.
namespace InfoPanelPart {
inline constexpr int Grip = 0, Title = 1, Body = 2, Handle = 3;
// Of the content: where the component rows go, or the pager and its caption stand.
inline constexpr int FirstRow = 2;
}  // namespace InfoPanelPart

// The legacy scenes' panel of plain text. It peeks over the bottom of its parent (down) or fills it (up).
class InfoPanel : public Component {
public:
    static constexpr int Down = 0, Up = 1;
    // Units of the panel that hang below its parent while it is down.
    static constexpr float Overhang = 80;

    // Child 0 of a row is its arrow; child 1 has its label, a button and a StarListItem.
    Template SystemComponentTemplate, SystemComponentTextTemplate;
    Ref<Text> wikiText, DBText;
    int panelStatus = Down;
    ObjectList InfoPanelObjects;

    // `name` may hold candidates parted by "|". The answer to an earlier query is dropped, here and in the next.
    void QueryWikipedia(const std::string& name);
    void QueryStarDatabase(const std::string& sysname);
    // Makes the rows of a component and of all that circles it.
    void addSystemComponent(int siblingIndex, const SystemComponent& sysComp);
    void MovePanel() { panelStatus == Down ? PanelUp() : PanelDown(); }

    virtual void DeselectEverything();
    virtual void OnMessage(std::string_view event);
    virtual void PanelUp();
    virtual void PanelDown();

protected:
    void OnCreate() override;
    Object& Content() const { return scroll_->Content(); }

private:
    void ShowIntroduction(const std::string& name, const WikiIntro& intro);
    void AfterObjectRequest(const std::string& sysname, bool succeeded);
    Object& AddPart(const Template& recipe, const std::string& name, int siblingIndex);
    void TurnArrow(float degrees);
    Task HideBottomSwipe();

    Ref<ScrollView> scroll_;
    // The offline notification has not been shown yet.
    bool firstNotif = true;
    TaskHandle introQuery_, recordQuery_, hidingSwipe_;
};

}  // namespace Zentara
