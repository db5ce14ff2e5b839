#pragma once

#include "scenes/system/search/search_sheet.h"
#include "scenes/system/system_parts.h"
#include "system/tour/intro_tutorial.h"

namespace Zentara::SectorScene::S3 {

// What the tour leads through.
struct TourGround {
    SystemParts parts;
    SystemButtons buttons;
    Scenes::InfoSheet info;
    SearchSheet search;
};

// The planet that the tour visits.
inline constexpr const char* TourPlanet = "Saturn";

// The tour with its start window, its texts, and the buttons that end and replay it.
void AddTour(const TourGround& ground);
// The tour's arrows, and the controls that lead from one to the next.
void AddTourArrows(const TourGround& ground, IntroTutorial& tour);

}  // namespace Zentara::SectorScene::S3
