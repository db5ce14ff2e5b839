#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "scenes/theme/labels.h"

namespace Zentara::Theme {

// From 0 to 1 until it is given a range. Use Role::SkyAccent for one on the sky or on glass.
Slider& AddSlider(Object& parent, std::string name, Role role = Role::Accent);

// A caption and a value over a slider, which is named after the caption.
struct SliderRow {
    Slider& slider;
    Text& value;     // empty until code fills it
    Button& button;  // before the slider, named "<caption> Button"; switched off when there is no icon
};
SliderRow AddSliderRow(Object& parent, const Caption& caption, std::string_view buttonIcon = "");

// The options are not fixed texts: translate them with SetOptions.
Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options = {});

InputField& AddInputField(Object& parent, std::string name, const Caption& placeholder, std::string_view icon = "");

}  // namespace Zentara::Theme
