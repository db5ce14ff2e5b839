#pragma once

#include <optional>

#include "core/replies/reply_members.h"

// Replies of the encyclopedia's API. Where several titles were asked for, the last page that exists counts.
namespace Zentara {

// The page's title on the site of `language`; none when it has no such version.
std::optional<std::string> ReadLinkedTitle(const Json& reply, std::string_view language);

// The opening of an article, as plain text.
struct EncyclopediaPage {
    std::string title;
    std::string extract;
};
// Disambiguation pages are passed over.
std::optional<EncyclopediaPage> ReadIntroduction(const Json& reply);

}  // namespace Zentara
