#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ui/popup.h"
#include "engine/ui/scroll_view.h"
#include "scenes/theme/labels.h"

namespace Zentara::Theme {

struct SheetStyle {
    float height = 0.8f;     // in portrait: the most it covers of the screen
    bool fitContent = true;  // in portrait: lower when its content is short. Turn it off when the content changes.
};

// A view that rises from the bottom in portrait and stands at the right in landscape. It starts hidden.
struct Sheet {
    View& view;
    Object& header;  // a row of the title and the close button; insert further buttons with SetSiblingIndex
    Text& title;
    Button& close;  // named "Close"; hides the view
    Object& top;    // a column that stays over the body, as for tabs or a search field
    ScrollView& scroll;
    Object& body;    // the column that scrolls
    Object& footer;  // a row of equal widths that stays under the body
};
Sheet AddSheet(Object& parent, std::string viewName, const Caption& title, const SheetStyle& style = {});
// At the side of a landscape screen: lets the sheet take the room of a page that needs the wide screen, or gives it
// back. Turning the screen gives it back too.
void WidenSheet(const Sheet& sheet, bool wide);
// In pixels: what the sheets on show leave of `sky`, a sheet at the right taking its width and one at the bottom its
// height.
Rect UncoveredBySheets(Rect sky);
// In pixels, y down: from the middle of the screen to the middle of the first of `rooms` that is large enough to make
// room in, or none when none leaves 40% of the screen's width and height.
Vec2 ShiftIntoRoom(std::initializer_list<Rect> rooms);

// A part of the interface that fades in and out as a whole and ignores the back key. It starts hidden.
View& AddView(Object& parent, std::string name, const Placement& placement = {});

struct Message {
    std::string icon;
    Caption title, text;
    std::vector<Caption> buttons;  // the first is the primary one
};

// A card in the middle of its parent. Its children are the icon, the title, the text and the row of buttons.
struct MessageCard {
    Object& root;
    Text &title, &text;
    Object& buttons;
};
MessageCard AddMessageCard(Object& parent, std::string name, const Message& message);

// A popup of a scrim (child 0) and such a card (child 1). Its labels are the title and the text; every button hides it.
Popup& AddDialog(Object& parent, std::string name, const Message& message);
// A notice at the top that hides by itself and stops no touch. Child 1 is its one label.
Popup& AddToast(Object& parent, std::string name, const Caption& text, std::string_view icon = "info_outline");

// The top canvas with the scene's database of popup templates.
PopupDatabase& AddPopupLayer(Object& parent);

}  // namespace Zentara::Theme
