#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace Engine {

// One choice among texts. It shows the chosen one; a tap asks its maker for the menu.
class Dropdown : public Control {
public:
    Ref<Text> caption;
    Signal<int> onValueChanged;
    Signal<> onOpen;

    const std::vector<std::string>& Options() const { return options_; }
    // The chosen index stays if it still exists; nothing is raised.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return value_; }
    // Keeps it among the options, and raises the signal when that changes it.
    void SetValue(int index);
    void SetValueSilently(int index);

protected:
    void OnTap(Vec2) override;

private:
    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace Engine
