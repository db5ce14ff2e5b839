#pragma once

#include "engine/ui/control.h"
#include "scenes/theme/labels.h"

namespace Zentara::Theme {

enum class Emphasis {
    Primary,    // the one thing to do
    Secondary,  // on a sheet or card
    Quiet,      // text only
    Glass,      // on the sky
};

// A pill with a caption, which is its first child unless it has an icon.
Button& AddButton(Object& parent, const Caption& caption, Emphasis emphasis = Emphasis::Secondary,
                  std::string_view icon = "");
// A round one with only an icon.
Button& AddIconButton(Object& parent, std::string name, std::string_view icon, Emphasis emphasis = Emphasis::Quiet);

// The main controls on the sky: a disc with an icon, and a caption under it.
Button& AddRoundButton(Object& parent, const Caption& caption, std::string_view icon);
Toggle& AddRoundToggle(Object& parent, const Caption& caption, std::string_view icon);
// A place in a row of round buttons for one of them at a time. It keeps its width while it is empty, so that a
// button shown in it later takes its place without moving the others.
Object& AddRoundButtonSlot(Object& parent, std::string name);

// Make an object of your own a control with the app's sound and its look when pressed.
Button& MakeButton(Object& object, float radius = Radius::Medium);
Toggle& MakeToggle(Object& object, float radius = Radius::Medium);
void SetFeedback(Control& control, float radius, std::string sound);

}  // namespace Zentara::Theme
