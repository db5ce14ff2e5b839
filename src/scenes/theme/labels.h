#pragma once

#include <string>

#include "scenes/theme/metrics.h"
#include "scenes/theme/palette.h"

namespace Zentara::Theme {

// Marks the label on its object as one of the scene's fixed texts, which are translated.
class FixedText : public Component {};

// The text of a widget: a fixed one, unless it is made with Dynamic.
struct Caption {
    std::string text;
    bool fixed = true;

    Caption(const char* fixedText = "") : text(fixedText) {}
    Caption(std::string fixedText) : text(std::move(fixedText)) {}
};
// A text that code fills in or that is data, and so is not translated with the scene.
Caption Dynamic(std::string text = "");

// Puts a label on an object that exists; AddLabel makes a child "Text" for it.
Text& SetLabel(Object& object, const Caption& caption, const TextStyle& style = Type::Body, Role role = Role::Ink);
Text& AddLabel(Object& parent, const Caption& caption, const TextStyle& style = Type::Body, Role role = Role::Ink);
// An empty label for code to fill.
Text& AddValue(Object& parent, std::string name, const TextStyle& style = Type::Body, Role role = Role::Ink);
// Opens a section of a sheet.
Text& AddHeading(Object& parent, const Caption& caption);

// Both are named "Image". Without an icon or a sprite they draw nothing.
Image& AddIcon(Object& parent, std::string_view icon, Role role = Role::Ink, float size = IconSize);
Image& AddPicture(Object& parent, Sprite sprite, Vec2 size);

Spinner& AddSpinner(Object& parent, float size = 40, Role role = Role::Accent);
ProgressBar& AddProgressBar(Object& parent, Role role = Role::Accent);

// The first label, and the first image named "Image", of a widget. They throw when it has none.
Text& CaptionOf(const Component& widget);
Image& IconOf(const Component& widget);

}  // namespace Zentara::Theme
