/*
 * Requests translated captions and matches them to pictures by the English text in DESC.
 * ApplyCaptions copies the matching pairs into the pictures' TRANSLATION, from where ShownCaption
 * reads them.
 */
#include "galaxy/panel/captions.h"

#include "core/languages/language_state.h"
#include "core/net/data_requests.h"

namespace Zentara::GalaxyScene {

Task RequestCaptions(const GalacticObject& structure, Completion action) {
    std::vector<std::string> captions;
    for (const auto& picture : structure.IMG) captions.push_back(picture->DESC);
    return DataRequests::POSTTranslations(ServerUri(Endpoint::Translation), LanguageState::language,
                                          TranslationQuery(captions), structure.NAME, std::move(action));
}

// The reference points into the picture, which must outlive its use.
const std::string& ShownCaption(const ImgInfo& picture) {
    return LanguageState::language != "en" && !picture.TRANSLATION.empty() ? picture.TRANSLATION : picture.DESC;
}

bool ApplyCaptions(const RecordList<ImgInfo>& pictures, const TranslationPairs& pairs) {
    bool any = false;
    for (const auto& picture : pictures) {
        // What it has may be in the language that was chosen before.
        picture->TRANSLATION = "";
        // The search goes on after a match, so of several pairs with the same English text the
        // last one counts.
        for (const auto& pair : pairs) {
            if (pair->ENGLISH != picture->DESC) continue;
            picture->TRANSLATION = pair->TRANSLATION;
            any = true;
        }
    }
    return any;
}

}  // namespace Zentara::GalaxyScene
