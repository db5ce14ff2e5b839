/*
 * Checks the rules behind the search: how a typed name is normalised, when a designation becomes a
 * filter, how a page's range is labelled and how spectral classes are grouped into chips. The
 * tests call free functions with literal input, so no scene or server runs. In the page rules,
 * skip counts the results before the page, and a page holds five.
 */
#include "info/search/search_rules.h"

#include <gtest/gtest.h>

#include "info/search/spectral_chips.h"

namespace Zentara::SearchSystem {
namespace {

TEST(SearchRules, NamesAreSpeltAsTheServerKnowsThem) {
    // The last name becomes an opening quote, 38 letters and one Greek letter, 40 characters in
    // all; the cut falls between letters, not inside the two bytes of one.
    const std::pair<std::string, std::string> cases[] = {
        {"Gliese 581", "GJ 581"},
        {"gL 876", "GJ 876"},
        {"trappist", "TRAPPIST-1"},
        {"Kepler-22", "\"Kepler-22\""},
        {"hd 10180", "hd 10180"},
        {"Eagle {1", "\"Eagle 1\""},
        {std::string(38, 'a') + "αβγ", '"' + std::string(38, 'a') + "α"},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(NormaliseName(typed), sent);
}

TEST(SearchRules, ADesignationNeedsMoreThanItsCatalogue) {
    for (const char* typed : {"", "  ", "HD", "HD "}) {
        SearchFilters filters;
        SetDesignation(filters, "HD", typed);
        EXPECT_TRUE(filters.catalog.IsAbsent() && filters.designation.IsAbsent()) << typed;
    }
}

TEST(SearchRules, TheLastPageEndsAtTheCount) {
    // Skip 10 starts the page at 11; five rows would reach 15, so the count of 12 ends it.
    EXPECT_EQ(CountLabel("{1} of {0}", 10, 12), "11-12 of 12");
    EXPECT_EQ(CountLabel("{1} of {0}", 0, PendingCount), "1 of ");
    // While a page loads, the label shows what it asks for and never the format's placeholders.
    const std::tuple<int, int, const char*> loading[] = {{0, PendingCount, "1-5 of \u2026"},
                                                         {5, 20, "6-10 of 20"},
                                                         {10, 12, "11-12 of 12"},
                                                         {5, PendingCount, "6-10 of \u2026"}};
    for (const auto& [skip, count, label] : loading) EXPECT_EQ(LoadingCountLabel("{1} of {0}", skip, count), label);
    // Skip 5 shows 6-10, so a next page needs an eleventh result.
    EXPECT_TRUE(HasNextPage(5, 11));
    EXPECT_FALSE(HasNextPage(5, 10));
    EXPECT_FALSE(HasNextPage(0, PendingCount));
}

TEST(SpectralChips, AFamilyOfClassesSharesOneChip) {
    RecordList<SpectralClass> classes;
    for (const char* code : {"O", "L", "T", "WR", "WN", "WC", "C-R", "C-N", "MS", "S", "DA", "DB"}) {
        classes.push_back(std::make_shared<SpectralClass>());
        classes.back()->CODE = code;
    }
    const auto codes = [&](ClassS classS) {
        std::string all;
        for (const SpectralChip& chip : SpectralChips(classes, "?", classS))
            all += chip.label + "=" + SpectralCode(chip.name) + " ";
        return all;
    };
    // WR, WN and WC fold into the code W. S keeps a chip of its own only under OwnChip.
    EXPECT_EQ(codes(ClassS::OwnChip), "O=O L/T/Y=L/T/Y WR=W C=C MS/SC=MS/SC S=S D=D ?=UKN ");
    EXPECT_EQ(codes(ClassS::IntermediateCarbon), "O=O L/T/Y=L/T/Y WR=W C=C MS/SC=MS/SC D=D ?=UKN ");
}

}  // namespace
}  // namespace Zentara::SearchSystem
