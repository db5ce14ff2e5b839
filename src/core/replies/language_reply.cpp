/*
 * Converts the replies of the translation service into records, and rejects those without usable
 * content by throwing.
 */
#include "core/replies/language_reply.h"

#include "engine/base/utf8.h"

namespace Zentara {
namespace {

std::shared_ptr<SaveTranslations> ReadPair(const Json& element) {
    const std::string english = ProseOf(element["englishText"]);
    // Must come before front() below, which needs a first character.
    if (english.empty()) throw ReplyError("A translation has no English text");
    std::u32string translation = DecodeUtf8(ProseOf(element["translations"][0]["translatedText"]));
    // "Star" with "estrella" gives "Estrella". An empty translation is an error only here; after a
    // lower-case English text it is kept.
    if (IsUpperCaseLetter(DecodeUtf8(english).front())) {
        if (translation.empty()) throw ReplyError("\"" + english + "\" has no translation");
        translation.front() = UpperCaseLetter(translation.front());
    }
    return std::make_shared<SaveTranslations>(english, EncodeUtf8(translation));
}

}  // namespace

RecordList<SaveTranslations> ReadTranslationsReply(const Json& reply) {
    return ReadEach(RequireArray(reply), ReadPair);
}

RecordList<GoogleLanguages> ReadLanguagesReply(const Json& reply) {
    // Without this test an empty array would pass as a list of no languages.
    if (reply["data"]["languages"].Count() == 0) throw ReplyError("The reply holds no language");
    return ReadEach(RequireArray(reply["data"]["languages"]), [](const Json& element) {
        return std::make_shared<GoogleLanguages>(TextOf(element["language"]), TextOf(element["name"]));
    });
}

}  // namespace Zentara
