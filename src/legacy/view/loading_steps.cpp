/*
 * Maps each loading step to a status text and a percentage, and applies both to the panel.
 */
#include "legacy/view/loading_steps.h"

#include "core/globals/common_globals.h"
#include "core/view/loading_bar.h"

namespace Zentara {
namespace {

constexpr int IndicatorChild = 2;

struct StepLook {
    int status;
    float percent;
};

// Indexed by the value of LoadingStep, so the entries must keep the order of that enum.
constexpr StepLook Looks[] = {
    {OtherString::LoadingStarted, 33}, {OtherString::LoadingUnderWay, 70}, {OtherString::LoadingDone, 100}};

}  // namespace

void ShowLoadingStep(Object& loadingParent, LoadingStep step) {
    const StepLook& look = Looks[static_cast<int>(step)];
    ShowLoadingStatus(loadingParent, look.status);
    // The bar takes a fraction: 33 becomes 0.33.
    loadingParent.Child(IndicatorChild).FindInChildren<ProgressBar>()->SetValue(look.percent / 100);
    if (step == LoadingStep::Done) loadingParent.SetActive(false);
}

}  // namespace Zentara
