/*
 * Requests translations and the list of languages, stores them, and looks translated names up
 * again. Translations are saved under a key for each scene, so GetStringTranslation finds only
 * those of the scene that is active when it is called. The language list is kept both in memory
 * and in the save file.
 */
#include "core/languages/language_state.h"
#include "core/net/data_requests.h"
#include "core/replies/language_reply.h"
#include "engine/base/utf8.h"
#include "engine/scene/world.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

using Translations = RecordList<SaveTranslations>;

void StoreTranslations(const std::string& body, bool append) {
    // The key is made when the reply is stored, so the pairs go to the scene active at that
    // moment.
    const std::string key = DataRequests::SavedTranslationsKey();
    // New pairs go behind the saved ones, so where two match a name, GetStringTranslation finds
    // the older one.
    Translations pairs = append ? Saves().Load<Translations>(key) : Translations();
    for (auto& pair : ReadTranslationsReply(Json::Parse(body))) pairs.push_back(std::move(pair));
    Saves().Save(key, pairs);
}

void StoreLanguages(const std::string& body) {
    DataRequests::languageDDList = ReadLanguagesReply(Json::Parse(body));
    Saves().Save("languageList", DataRequests::languageDDList);
}

// "Nebulae" for "Nebulae (12)"; none for a text without a count.
std::optional<std::string> WithoutCount(std::string_view label) {
    const std::size_t bracket = label.rfind('(');
    // A bracket at the very start leaves no name before it; this check also keeps pop_back below
    // from an empty string.
    if (bracket == std::string_view::npos || bracket == 0) return std::nullopt;
    // Decoded, so that pop_back removes one whole character even where the one before the bracket
    // takes several bytes. "Nebulae (12)" is cut to "Nebulae " and then to "Nebulae".
    std::u32string name = DecodeUtf8(label.substr(0, bracket));
    name.pop_back();
    return EncodeUtf8(name);
}

}  // namespace

std::string DataRequests::SavedTranslationsKey() {
    return "SavedTranslations" + std::to_string(World::Get().SceneIndex());
}

Task DataRequests::POSTTranslations(std::string uri, std::string targetLanguage, std::string text, NullableString name,
                                    Completion action) {
    // A given name decides two things: it is sent along, and the reply's pairs join the saved ones
    // instead of replacing them.
    const bool named = !name.IsAbsent();
    Form form;
    form.Add("target", targetLanguage);
    form.Add("text", text);
    if (named) form.Add("name", name);
    const auto store = [named](const std::string& body) { StoreTranslations(body, named); };
    return RunRequest(ServerRequest(std::move(uri), ReplyCap::Translation, form), store, std::move(action));
}

Task DataRequests::GETGoogleLanguages(std::string language, Completion action) {
    // The code is appended to the address as it is, so it must pass this check first.
    if (!IsLanguageCode(language)) return RefuseRequest("Not a language code: " + language, std::move(action));
    Request request = ServerRequest(ServerUri(Endpoint::LanguageList) + language, ReplyCap::LanguageList);
    request.reportsResubmission = true;
    // An unreadable list is logged, and `action` hears nothing of it.
    request.reportsUnreadableReply = false;
    return RunRequest(std::move(request), StoreLanguages, [action](bool succeeded) {
        if (!succeeded) action(false);
    });
}

std::string DataRequests::GetStringTranslation(const std::string& name) {
    if (LanguageState::language == "en") return name;
    for (const auto& pair : Saves().Load(SavedTranslationsKey(), Translations())) {
        // A pair whose English text has no count yields none here and so matches no name.
        if (pair && WithoutCount(pair->ENGLISH) == name)
            return WithoutCount(pair->TRANSLATION).value_or(pair->TRANSLATION);
    }
    return name;
}

}  // namespace Zentara
