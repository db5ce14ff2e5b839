/*
 * Turns what was typed and picked into the values of a search request, and works out the paging
 * and its labels. The functions keep no state; SetDesignation alone writes into an argument, the
 * filters it is given. A name is handled as a quoted phrase until its opening letters show that it
 * belongs to a catalogue. Starts are counted from 0, while the labels count from 1.
 */
#include "info/search/search_rules.h"

#include <algorithm>

#include "core/globals/text_format.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"

namespace Zentara::SearchSystem {
namespace {

constexpr std::size_t LongestName = 40;
constexpr std::string_view CataloguePrefixes[] = {"gj",   "1swasp", "tyc",   "bd", "cd",
                                                  "sdss", "hat",    "2mass", "hd", "hip"};

// `prefix` is in lower case.
bool OpensWith(std::string_view phrase, std::string_view prefix) {
    // The prefix is looked for behind the opening quote, so a name that has lost its quotes
    // matches nothing.
    return ToLower(phrase).starts_with('"' + std::string(prefix));
}

// `from` is in lower case.
std::string ReplaceInAnyCase(std::string text, std::string_view from, std::string_view to) {
    // Moves on past the inserted text, so that a replacement is never searched again.
    for (std::size_t at = 0; (at = ToLower(text).find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string NormaliseName(std::string_view typed) {
    std::string name = '"' + std::string(typed) + '"';
    // The longer word must come first, or "gliese 581" would turn into "GJiese 581". As it is, it
    // becomes "GJ 581", matches the prefix gj below and loses its quotes.
    for (const std::string_view gliese : {"gliese", "gl"}) {
        if (OpensWith(name, gliese)) name = ReplaceInAnyCase(name, gliese, "GJ");
    }
    if (OpensWith(name, "trap")) name = "TRAPPIST-1";
    if (std::ranges::any_of(CataloguePrefixes, [&](std::string_view prefix) { return OpensWith(name, prefix); }))
        std::erase(name, '"');
    std::erase(name, '{');
    return FirstCharacters(name, LongestName);
}

std::string CatalogCode(const std::string& code) {
    return code == "Gliese" ? "GJ" : code;
}

void SetDesignation(SearchFilters& filters, const std::string& catalog, std::string_view typed) {
    std::string designation(typed);
    // The match heeds case: with HIP chosen, "HIP 123" gives "123", but "hip 123" stays whole.
    if (typed.starts_with(catalog)) designation = std::string(Trim(ReplaceAll(typed, catalog, "")));
    if (Trim(designation).empty()) return;
    filters.catalog = catalog;
    filters.designation = designation;
}

std::vector<std::string> SummaryOfKind(const std::string& type) {
    // KindsToSend compares against this exact list, order included, to recognise a choice of all
    // stars.
    if (type == "Star") return {"Star", "VariableStar", "EnvelopedStar"};
    return {type};
}

std::vector<std::string> KindsToSend(const std::vector<std::string>& kind, const std::vector<std::string>& picked,
                                     bool hasOtherFilter) {
    if (hasOtherFilter) return kind == SummaryOfKind("Star") ? std::vector<std::string>() : kind;
    // Picking none or all of the kinds comes to the same: the whole kind is sent.
    return picked.empty() || picked.size() == kind.size() ? kind : picked;
}

bool HasPreviousPage(int skip) {
    return skip >= PageSize;
}

bool HasNextPage(int skip, int count) {
    // With 10 hits the page at 5 is the last, since 10 is not below 10; this avoids an empty page.
    return skip + PageSize < count;
}

std::string CountLabel(const std::string& format, int skip, int count) {
    const std::string first = std::to_string(skip + 1);
    if (count == PendingCount) return FillFormat(format, {"", first});
    // For a start of 10 and 12 hits the range is 11-12, cut off at the total.
    return FillFormat(format, {std::to_string(count), first + "-" + std::to_string(std::min(count, skip + PageSize))});
}

std::string LoadingCountLabel(const std::string& format, int skip, int count) {
    if (count != PendingCount) return CountLabel(format, skip, count);
    return FillFormat(format, {"\u2026", std::to_string(skip + 1) + "-" + std::to_string(skip + PageSize)});
}

}  // namespace Zentara::SearchSystem
