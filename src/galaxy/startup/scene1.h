#pragma once

#include "core/net/loading_deadline.h"
#include "core/view/loading_bar.h"
#include "engine/scene/signal.h"
#include "engine/space/floating_spawner.h"
#include "engine/ui/text.h"

namespace Zentara::GalaxyScene::S1 {

// The galaxy scene's controller: it brings the catalogue up to date, and switches between the three views.
class Scene1 : public Component {
public:
    bool serverIsDown = false;
    Ref<SliderRunTo1> slider;
    Ref<Object> loadingParent, SolarSystemButton;
    Ref<Text> tipLabel;
    // Exactly one is enabled: that of the view on show.
    Ref<FloatingRoot> twoDMapRoot, scene1Root, clusterRoot;
    // A refresh has ended and the views are rebuilt.
    Signal<> onLoaded;

    // An empty language means the stored one. It takes the place of a refresh that is under way.
    void RedoNomenclators(const std::string& language);
    void ResetToNormal();

    void View3D();
    void Exit3DView();
    void FlipScene(bool isFromButton);

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    void RequestSolarSystem();
    void ShowStoredTexts();
    Task Refresh(std::string nomenclatorSet);
    Task GenerateGalaxy();
    void ShowFlaggedView();

    TaskHandle refresh_;
    LoadingDeadline loading_;
};

}  // namespace Zentara::GalaxyScene::S1
