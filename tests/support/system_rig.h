/*
 * Sets up under a given root the globals, ship, camera and view that the star-system builder is
 * handed, and makes small records to feed it. A test calls AddSystemRig once, passes a record from
 * SystemOf and StarWith to the builder, and reads the outcome from the rig and from Scene3Globals.
 */
#pragma once

#include "engine/space/floating_warp.h"
#include "engine/space/zoom_controls.h"
#include "scenes/shared/shell.h"
#include "scenes/system/bodies/system_builder.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {

// The least scene that the star-system builder works in.
struct SystemRig {
    // All four refer to components under the root given to AddSystemRig, so the rig must not
    // outlive that tree.
    FloatingSpawnerSystem& builder;
    FloatingObject& ship;
    FloatingWarp& warp;
    DistanceKeeper& zoom;
};

inline SystemRig AddSystemRig(Object& root) {
    const BuildScope scope;
    const Scenes::Shell shell = Scenes::AddShell(root, Scenes::SystemOtherStrings());
    auto& globals = root.Add<Scene3Globals>();
    globals.PinHolder = shell.pinHolder;
    globals.timeSlider = Theme::AddSlider(shell.hud, "Time");
    globals.timeSlider->SetRange(0, 100, true);
    globals.CurrentOptionText = Theme::AddLabel(shell.hud, Theme::Dynamic());
    shell.hud.SetActive(false);

    // The ship comes first because the warp's point and the camera's carrier are both set to it.
    auto& ship = root.AddChild("RocketShip").Add<FloatingObject>();
    auto& warp = ship.Owner().Add<FloatingWarp>();
    warp.point = ship;
    root.AddChild("Camera").Add<Camera>().Owner().Add<FloatingCamera>().carrier = ship;

    Object& view = root.AddChild("System view");
    globals.Scene3 = view;
    view.Add<FloatingObject>();
    auto& zoom = view.Add<DistanceKeeper>();
    view.Add<PinchGesture>().onPinch.Connect(zoom, &DistanceKeeper::Pinch);
    auto& centre = view.AddChild("MC").Add<FloatingObject>();
    // The values follow the field order of SystemRig, as aggregate initialisation goes by
    // position.
    return {AddSystemBuilder({view, centre, ship.Owner(), AddBackdrop(root), shell.globals.TextAboveTemplate}), ship,
            warp, zoom};
}

inline std::shared_ptr<ObjectInfo> SystemOf(const char* type, Components components) {
    return NewRecord(ObjectInfo{.NAME = "Sample", .SYSTEMTYPE = type, .COMPONENT = std::move(components)});
}

// Mass and period hold the unknown markers; a test that needs other figures sets them on the
// returned record before building.
inline std::shared_ptr<SystemComponent> StarWith(const char* name, Components children = {}) {
    return NewRecord(SystemComponent{.NAME = name,
                                     .TYPE = "Star",
                                     .BASE1 = "G",
                                     .RADIUS_SOL = 1,
                                     .MASS_SOL = UnknownRatio,
                                     .PERIOD_DAYS = UnknownPeriodDays,
                                     .CHILDREN = std::move(children)});
}

}  // namespace Zentara::SectorScene::S3
