#pragma once

#include "core/view/reset_camera.h"
#include "galaxy/picking/touch_highlights.h"
#include "legacy/view/finger_select.h"
#include "legacy/view/text_mesh.h"
#include "scenes/shared/shell.h"

namespace Zentara::Scenes {

// How many times wider than its zoom says the camera sees.
struct Framing {
    float portrait, landscape;
};

// A camera that circles the origin, the backdrop and the picker. It sets the fields of `resets`. When `content` is
// shifted, the view glides after it.
GalaxyScene::FingerSelect& AddOrbitingView(Object& root, Object& content, ResetCamera& resets, Framing framing);

// While `panel` is shown, the origin shows beside it or above it.
void MakeRoomForPanel(const GalaxyScene::FingerSelect& view, View& panel);

// Makes `object` a target with a text over it, as `view` sees it.
TextMesh& AddTextMesh(const Shell& shell, const TargetLabel& view, Object& object, const Caption& caption);

// No other name crowds this one out while it is selected.
void FavourWhileSelected(const TextMesh& name, GalaxyScene::Selectable& selectable);

// Returns the label of the tips. Its bar is left to ShowLoadingStep.
Text& AddLegacyLoadingScreen(Object& root, Ref<Object>& loadingParent);

}  // namespace Zentara::Scenes
