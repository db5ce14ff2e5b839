#pragma once

#include "core/net/data_requests.h"

// An object's article in the encyclopedia. A `name` may hold candidates parted by "|".
namespace Zentara {

std::string FirstCandidate(const std::string& name);

// In the current language.
Task RequestIntroduction(const std::string& name, WikiCompletion action);

// The article's own title or, without one, the name that was asked for.
std::string IntroductionTitle(const std::string& name, const WikiIntro& intro);

// The introduction as one tidy paragraph, behind its notice if it has one.
std::string TidyIntroduction(const std::string& extract);

}  // namespace Zentara
