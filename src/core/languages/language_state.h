#pragma once

#include <functional>
#include <string>

namespace Zentara {

// What requests and look-ups need to know of the interface's language.
struct LanguageState {
    static inline std::string language = "en";

    // Stands before an article that is shown in English for want of a version in the user's language.
    static inline std::function<std::string()> englishArticleNotice = [] {
        return "This article is not available in your language and is shown in English.";
    };
};

}  // namespace Zentara
