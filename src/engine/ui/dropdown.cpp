/*
 * Keeps the chosen index within the options and the caption in step with it, with SetValueSilently
 * doing the work for both other setters.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

namespace Engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    SetValueSilently(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetValueSilently(int index) {
    // The max comes last, so an empty list, with its upper bound of -1, gives 0.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (caption) caption->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OnTap(Vec2) {
    if (!options_.empty()) onOpen();
}

}  // namespace Engine
