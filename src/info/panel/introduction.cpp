/*
 * Requests an object's encyclopedia article in the current language and prepares its title and
 * text for display.
 */
#include "info/panel/introduction.h"

#include "core/languages/language_state.h"
#include "engine/base/strings.h"

namespace Zentara {

std::string FirstCandidate(const std::string& name) {
    const std::size_t pipe = name.find('|');
    // "A|B" gives "A"; a name without a bar is returned whole, and so is one that begins with it.
    return pipe == 0 ? name : name.substr(0, pipe);
}

Task RequestIntroduction(const std::string& name, WikiCompletion action) {
    const std::string& language = LanguageState::language;
    if (language == "en") return DataRequests::GETWikiPageIntro(name, language, true, std::move(action));
    return DataRequests::GETWikiPageLanguages(name, language, std::move(action));
}

std::string IntroductionTitle(const std::string& name, const WikiIntro& intro) {
    return intro.first.empty() ? ReplaceAll(FirstCandidate(name), "_", " ") : std::string(intro.first);
}

std::string TidyIntroduction(const std::string& extract) {
    std::string text;
    for (const char c : extract) {
        const bool dropped = c == '\n' || c == '\t' || c == '\r' || (c == ' ' && text.ends_with(' '));
        // Looking at the output, not the input, also merges blanks that a dropped line break had
        // parted.
        if (!dropped) text += c;
    }
    // Markers are replaced last, because the loop would have removed these line breaks.
    return LanguageState::language == "en" ? text : ReplaceAll(text, WikiParagraphMarker, "\n\n");
}

}  // namespace Zentara
