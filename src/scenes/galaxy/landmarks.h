#pragma once

#include "galaxy/languages/languages_s1.h"
#include "galaxy/state/scene1_globals.h"

namespace Zentara::GalaxyScene::S1 {

// Gives a name label a dark ground: the disk is too bright for bare letters.
void PutOnPill(Text& text);

// Puts a part's name over the one of its targets that is to bear it.
using LandmarkLabeller = std::function<void(Object& target, float importance)>;

// Makes the parts of the Milky Way pickable along their whole length, and lists their highlights in SelectableMW.
void AddLandmarkTargets(Object& milkyWay, Scene1GlobalsCommon& common, const LandmarkLabeller& label);

// The same with the current scene's labels, and the mark of the Sun's place.
void AddLandmarks(Object& milkyWay, Scene1GlobalsCommon& common, Scene1Globals& globals);

// Highlights the part of the Milky Way that `picked` belongs to, and no other; null highlights none.
void HighlightLandmark(const Object* picked);

// Shows names, on their targets, as the title and as that of the info sheet, in the user's language.
void AddTranslatedNames(Object& root, LanguagesS1& languages, Text& infoTitle);

}  // namespace Zentara::GalaxyScene::S1
