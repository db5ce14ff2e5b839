/*
 * Flips the state of two small search controls: a spectral chip, which passes its own object's
 * name on as a spectral code, and a fold arrow, mirrored vertically while its value is 1.
 */
#include "info/search/filter_controls.h"

#include "engine/scene/events.h"
#include "info/search/search_system.h"
#include "info/search/spectral_chips.h"

namespace Zentara {

void SearchSystem::SelectStarType::Select() {
    isSelected = !isSelected;
    if (isSelected) RaiseEvent("Show Spectral Type X Button");
    Owner().Child(ChipPart::Mark).SetActive(isSelected);
    SearchSystem::CheckBases(SpectralCode(Owner().name), !isSelected);
}

void SearchFilterDropDown::Turn(int halfTurns) {
    i = halfTurns;
    RectOf(*this).scale.y = i ? -1 : 1;
}

}  // namespace Zentara
