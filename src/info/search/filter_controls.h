#pragma once

#include "core/records/prelude.h"
#include "engine/scene/component.h"

namespace Zentara::SearchSystem {

// Sits on a spectral chip, and adds its code to the search or takes it out.
class SelectStarType : public Component {
public:
    bool isSelected = false;

    void Select();
};

}  // namespace Zentara::SearchSystem

namespace Zentara {

// The arrow of a group of filters that folds. It is upside down while the group is folded.
class SearchFilterDropDown : public Component {
public:
    void FlipImage() { Turn(1 - i); }
    void ResetImage() { Turn(1); }

protected:
    void OnCreate() override { Turn(i); }

private:
    void Turn(int halfTurns);

    int i = 1;
};

}  // namespace Zentara
