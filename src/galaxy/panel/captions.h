#pragma once

#include "core/languages/translation_rules.h"
#include "core/net/request_runner.h"
#include "core/records/structure_records.h"

namespace Zentara::GalaxyScene {

// Adds the captions of the structure's pictures, in the current language, to the scene's stored pairs.
Task RequestCaptions(const GalacticObject& structure, Completion action);

// In the user's language where it has been translated, else in English.
const std::string& ShownCaption(const ImgInfo& picture);

// Returns whether the pairs hold any of the captions.
bool ApplyCaptions(const RecordList<ImgInfo>& pictures, const TranslationPairs& pairs);

}  // namespace Zentara::GalaxyScene
