#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/net/search_filters.h"
#include "core/replies/system_reply.h"

// What the current and the legacy search page have in common.
namespace Zentara::SearchSystem {

inline constexpr int PageSize = 5;

// A typed name as the server wants it: catalogue names bare and in their usual spelling, all others as a phrase.
std::string NormaliseName(std::string_view typed);

// The code under which the server knows a catalogue of the nomenclator.
std::string CatalogCode(const std::string& code);
// Sets the catalogue, and the designation without that catalogue's code. Sets neither when nothing else was typed.
void SetDesignation(SearchFilters& filters, const std::string& catalog, std::string_view typed);

// The keys of a system's summary that stand for a kind of object.
std::vector<std::string> SummaryOfKind(const std::string& type);
// The kinds that a request sends. Stars of every kind are no limit on another filter, and star kinds picked one by one
// count only where nothing else is chosen.
std::vector<std::string> KindsToSend(const std::vector<std::string>& kind, const std::vector<std::string>& picked,
                                     bool hasOtherFilter);

bool HasPreviousPage(int skip);
bool HasNextPage(int skip, int count);
// The label of the page that starts at `skip`. In `format`, {0} is the total and {1} the range.
std::string CountLabel(const std::string& format, int skip, int count);
// While that page loads: the results asked for, and the total, or an ellipsis until it is known.
std::string LoadingCountLabel(const std::string& format, int skip, int count);

}  // namespace Zentara::SearchSystem
