#pragma once

#include "system/builder/floating_spawner_system.h"
#include "system/pin/system_warp_pin.h"
#include "system/sector/floating_spawner_sector.h"
#include "system/sector/sector_camera.h"

namespace Zentara::SectorScene::S3 {

// What the system scene holds in space besides the camera, which belongs to the pin.
struct SystemSpace {
    Object &systemView, &sectorView;
    PinchGesture& pinch;  // of the system view
    FloatingSpawnerSystem& systemBuilder;
    FloatingSpawnerSector& sectorBuilder;
    CameraS2& sectorCamera;
    SectorFlight& sectorFlight;
};

// Also fills the fields of the pin and of Scene3Globals that point into space.
SystemSpace AddSystemSpace(Object& root, SystemWarpPin& pin);

}  // namespace Zentara::SectorScene::S3
