/*
 * Picks one page out of an encyclopedia reply and reads its linked title or its introduction. Both
 * readers get their candidates from ExistingPages, in the order of the reply's page ids, and use
 * the last.
 */
#include "core/replies/encyclopedia_reply.h"

#include "engine/base/strings.h"

namespace Zentara {
namespace {

std::vector<Json> ExistingPages(const Json& reply) {
    std::vector<Json> pages;
    for (const Json& id : reply["query"]["pageids"].Elements()) {
        // Ids of 0 or below are dropped, as the API numbers missing titles from -1 downwards.
        const std::optional<int> number = ParseInt(id.AsText());
        if (!number) throw ReplyError("A page id is no number");
        if (*number > 0) pages.push_back(reply["query"]["pages"][id.AsText()]);
    }
    return pages;
}

bool IsDisambiguation(const Json& page) {
    // Only the first category counts, in any letter case.
    return Contains(ToLower(TextOf(page["categories"][0]["title"])), "disambiguation");
}

}  // namespace

std::optional<std::string> ReadLinkedTitle(const Json& reply, std::string_view language) {
    const std::vector<Json> pages = ExistingPages(reply);
    if (pages.empty()) return std::nullopt;
    for (const Json& link : pages.back()["langlinks"].Elements()) {
        if (TextOf(link["lang"]) == language) return TextOf(link["*"]);
    }
    return std::nullopt;
}

std::optional<EncyclopediaPage> ReadIntroduction(const Json& reply) {
    std::vector<Json> pages = ExistingPages(reply);
    // Filtering comes before back(), so a trailing disambiguation page cannot hide an article.
    std::erase_if(pages, IsDisambiguation);
    if (pages.empty()) return std::nullopt;
    return EncyclopediaPage{TextOf(pages.back()["title"]), ProseOf(pages.back()["extract"])};
}

}  // namespace Zentara
