#pragma once

#include "core/view/pin_text.h"
#include "scenes/galaxy/galaxy_space.h"

namespace Zentara::GalaxyScene::S1 {

// What the galaxy scene's controls do, and which of them each view shows.
class Navigator : public Component {
public:
    Ref<Scene1> controller;
    Ref<GalaxyWarpPin> pin;
    Ref<ViewMotion> galaxy, map;
    Ref<FloatingSpawnerCluster> cluster;
    // The parts of the interface that belong to one view.
    ObjectList ofGalaxy, ofMap, ofCloseUp;
    // Covers the screen during a flight, and hides the cut at its end.
    Ref<Image> veil;

    // The back key. False when there is nothing to step out of.
    bool StepOut();
    void SwitchMap();
    void LeaveCloseUp();
    // Centres the view on show on the galaxy or the Sun again, in its best pose.
    void ResetView();
    void Deselect();
    // Picks the current object anew, after a rebuild has destroyed its target.
    void PickCurrent();
    void StartFlight() { StartTask(Flight()); }
    // Turns the view on show to its best pose.
    void GlideHome();

protected:
    void OnLateFrame() override;

private:
    bool InCloseUp() const { return controller->clusterRoot->IsEnabled(); }
    std::string ViewSubject() const;
    bool IsStreamPicked() const;
    Task Flight();
};

}  // namespace Zentara::GalaxyScene::S1
