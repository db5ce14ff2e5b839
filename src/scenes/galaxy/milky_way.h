#pragma once

#include "engine/space/starfields/galaxy_disk.h"

// The Milky Way about the Galactic Center, in units of 300 pc: x points from the Sun to the centre, y to the north
// galactic pole, and z the way the Sun moves.
namespace Zentara::Scenes {

inline constexpr float ParsecsPerGalaxyUnit = 300;
inline constexpr Engine::Vec3 SunInGalaxy{-8200 / ParsecsPerGalaxyUnit, 0, 0};

// Adds the disk's glow to `group`, and a child with a starfield for each part of the galaxy. A named arm's child has a
// SpiralStarfield; a stream's has a second, fainter one on its own child; the bar's has an EllipticalStarfield.
void AddMilkyWay(Engine::Object& group);
// The glow alone.
Engine::GalaxyDisk& AddMilkyWayDisk(Engine::Object& object);

// Points about one unit apart along the named arm, stream or bar; one for the Galactic Center, none for another name.
std::vector<Engine::Vec3> CourseOf(std::string_view part);

}  // namespace Zentara::Scenes
