#pragma once

#include "core/records/prelude.h"
#include "engine/scene/component.h"

namespace Zentara {

// The children of a popup's template that code addresses by position.
namespace PopupPart {
inline constexpr int Card = 1;     // of the popup
inline constexpr int Buttons = 3;  // of the card
}  // namespace PopupPart

// Shows the named messages, with their texts from the scene's OtherStrings.
class PopupText : public Component {
public:
    static void CreatePopup(const std::string& PopupName);
};

}  // namespace Zentara
