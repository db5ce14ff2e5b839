#pragma once

#include "engine/scene/object.h"
#include "scenes/system/bodies/body_maps.h"

// The builder's templates; system/builder/body_parts.h names their children. In a close-up the body's radius is 1.
namespace Zentara::SectorScene::S3 {

Object& AddOrbitPoint(Object& parent);
Object& AddBelt(Object& parent);
Object& AddStar(Object& parent, const BodyMaps& maps);
Object& AddPulsar(Object& parent);
Object& AddMagnetar(Object& parent, const BodyMaps& maps);
// Jets, and a plain sphere and halo that the builder replaces with the lensed disk.
Object& AddBlackHoleFrame(Object& parent);
Object& AddLensedDisk(Object& parent);

Object& AddPlanet(Object& parent, const BodyMaps& maps);
Object& AddJovian(Object& parent, const BodyMaps& maps);
Object& AddJovianWithTail(Object& parent, const BodyMaps& maps);
Object& AddRing(Object& parent, const BodyMaps& maps);
Object& AddAurora(Object& parent);

}  // namespace Zentara::SectorScene::S3
