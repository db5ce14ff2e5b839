/*
 * Fetches the introduction of an article in two steps. The English site is asked first for the
 * title of the article's version in the wanted language, then the introduction is read from that
 * language's site. If there is no such version, it comes from the English site behind a notice.
 * The caller's action gets the outcome of the second step, or an empty introduction at once when
 * the first one fails.
 */
#include "core/languages/language_state.h"
#include "core/net/data_requests.h"
#include "core/replies/encyclopedia_reply.h"
#include "core/settings/configuration.h"
#include "engine/base/strings.h"

namespace Zentara {
namespace {

constexpr char English[] = "en";
// The encyclopedia's publisher refuses clients that do not say what they are.
constexpr char UserAgent[] =
    "Zentara/1.0 (a 3D map of the Milky Way that shows the introductions of astronomy articles)";

Request EncyclopediaRequest(std::string_view language, const std::string& query) {
    // English has an address of its own; for other languages the code replaces "{language}" in the
    // pattern.
    const std::string site = language == English
                                 ? Config().englishEncyclopediaAddress
                                 : ReplaceAll(Config().encyclopediaAddressPattern, "{language}", language);
    return {
        .http = {.url = site + "/w/api.php?" + query, .userAgent = UserAgent, .maxReplyBytes = ReplyCap::Encyclopedia}};
}

// A title that is already escaped is not escaped twice.
std::string EscapeTitle(std::string_view title) {
    // Unescaping first brings both forms together: "Alpha%20Centauri" and "Alpha Centauri" give
    // the same result.
    return EscapeQueryValue(UnescapeQueryValue(title));
}

WikiIntro ToIntro(const std::optional<EncyclopediaPage>& page, bool inWantedLanguage) {
    if (!page) return {};
    if (inWantedLanguage) return {page->title, page->extract};
    // The marker stands between notice and extract, so that a reader of the text can find where
    // the notice ends.
    return {page->title, LanguageState::englishArticleNotice() + std::string(WikiParagraphMarker) + page->extract};
}

}  // namespace

Task DataRequests::GETWikiPageLanguages(std::string pageTitle, std::string language, WikiCompletion action) {
    const std::string query = "action=query&redirects&indexpageids=1&titles=" + EscapeTitle(pageTitle) +
                              "&prop=langlinks&lllimit=500&format=json";
    std::optional<std::string> linkedTitle;
    bool answered = false;
    // Both callbacks refer to locals of this coroutine, which stay alive because it awaits the
    // request below before going on.
    const auto read = [&](const std::string& body) { linkedTitle = ReadLinkedTitle(Json::Parse(body), language); };
    // Success is only noted here, not reported, since the caller must hear of the introduction and
    // not of this first look-up.
    const auto note = [&](bool succeeded) { answered = succeeded; };
    Task links = RunRequest(EncyclopediaRequest(English, query), read, note);
    co_await links;
    if (!answered) {
        action(WikiIntro());
        co_return;
    }
    // With "de" and no linked title the site is "en", which differs from "de", so the notice is
    // added. With "en" the two are equal and the text comes without it.
    const std::string site = linkedTitle ? language : English;
    Task introduction = GETWikiPageIntro(linkedTitle.value_or(pageTitle), site, site == language, action);
    co_await introduction;
}

Task DataRequests::GETWikiPageIntro(std::string pageTitle, std::string language, bool found, WikiCompletion action) {
    // Shared, because this function returns the task without awaiting it: its locals are gone when
    // the reply is read and reported.
    const auto intro = std::make_shared<WikiIntro>();
    const auto read = [intro, found](const std::string& body) {
        *intro = ToIntro(ReadIntroduction(Json::Parse(body)), found);
    };
    const auto report = [intro, action](bool succeeded) { action(succeeded ? *intro : WikiIntro()); };
    // The language becomes part of the site's address, so it is checked before that address is
    // built.
    if (!IsLanguageCode(language)) return RefuseRequest("Not a language code: " + language, report);
    const std::string query =
        "format=json&action=query&redirects&indexpageids=1&prop=extracts|categories&exintro=&explaintext=&titles=" +
        EscapeTitle(pageTitle);
    return RunRequest(EncyclopediaRequest(language, query), read, report);
}

}  // namespace Zentara
