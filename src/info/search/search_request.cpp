// The search's request, its pages and the way into a hit.
#include <algorithm>

#include "core/globals/text_indexes.h"
#include "core/net/addresses.h"
#include "engine/device/device.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "info/search/search_rules.h"
#include "info/search/search_system.h"

namespace Zentara::SearchSystem {
namespace {

constexpr float PagingPauseSeconds = 0.5f;

// To choose everything is not to filter.
SearchSystem::Choices UnlessAll(const SearchSystem::Choices& chosen, const RecordList<DBStats>& all) {
    // Goes by size alone: 3 chosen of 3 listed gives an empty list, 2 of 3 go out as they are.
    return chosen.size() >= all.size() ? SearchSystem::Choices() : chosen;
}

bool HasFilter(const SearchFilters& filters) {
    return filters != SearchFilters();
}

}  // namespace

// Neither the click nor the event carries the name, so it is saved before either of them is fired.
void OpenSystem(const std::string& name, const std::string& analyticsEvent, const Object& visitButton) {
    LogAnalyticsEvent(analyticsEvent, {{"sysname", name}});
    Saves().Save("SystemNameToGO", name);
    visitButton.IsActiveSelf() ? visitButton.Get<Button>().Click() : RaiseEvent("Trigger GetSystemInfo");
}

// Builds a fresh set of filters from the current choices and input fields and changes no member.
// The order counts: the kinds come last, because they depend on whether anything else has been
// set.
SearchFilters SearchSystem::ChosenFilters() const {
    SearchFilters filters{
        .spTypes = UnlessAll(sptypes, CommonGlobals::SpTypes),
        .componentType = disktype.empty() ? neutronstartype : disktype,
        .extConst = isMainStar ? NullableString() : constellation,
        .constellation = constellation,
        .systemType = UnlessAll(systemtype, CommonGlobals::SystemTypes),
        .planetClass = massclass,
        .zoneClass = zoneclass,
        .compositionClass = compositionclass,
        .atmosphereClass = atmosphereclass,
        .habitableClass = habitableclass,
        .planetType = planettype,
        .giantType = gianttype,
        .terrestrialType = terrestrialtype,
    };
    // The star name wins; the neutron star field is read only while the first is empty.
    const std::string& typed =
        (StarNameInputField->GetText().empty() ? NeutronStarInputField : StarNameInputField)->GetText();
    // An empty name must stay out: NormaliseName would wrap it in quotes, and the pair would then
    // count as a filter.
    if (!typed.empty()) filters.name = NormaliseName(typed);
    // A catalogue without a typed designation leaves the filters untouched, so it does not count
    // as a filter on the next step.
    if (!catalog.IsAbsent()) SetDesignation(filters, catalog, CatalogDesignation->GetText());

    // The rule is applied to this request alone: written back, it would keep a kind that the user has since cleared.
    filters.systemSummary = KindsToSend(systemSummary, systemsummary, HasFilter(filters));
    return filters;
}

// A negative start is raised to 0. Where no designation came with the catalogue, its choice is
// cleared as well, after the filters have been taken.
void SearchSystem::Search(int skip) {
    const SearchFilters filters = ChosenFilters();
    if (filters.catalog.IsAbsent()) ClearCatalogs();
    RequestPage(filters, std::max(skip, 0), true);
}

// Steps back by a whole page, from 5 to 0. On the first page nothing is requested and only the
// delayed event of PrevNext goes out.
void SearchSystem::Previous() {
    if (HasPreviousPage(currentSkip)) return RequestPage(shownFilters_, currentSkip - PageSize, false);
    StartTask(PrevNext());
}

void SearchSystem::Next() {
    // With 12 hits, the page at 5 leads on to 10, and the page at 10 is the last.
    if (HasNextPage(currentSkip, count)) return RequestPage(shownFilters_, currentSkip + PageSize, false);
    StartTask(PrevNext());
}

Task SearchSystem::PrevNext() {
    co_await Seconds{PagingPauseSeconds};
    RaiseEvent("Enable Prev Next");
}

// The request itself runs on. Its reply is dropped by the flag, and still takes its page off
// pagesUnderWay_.
void SearchSystem::Cancel() {
    cancel = true;
    ReturnToIdle();
}

void SearchSystem::ReturnToIdle() {
    LoadingAnimation->SetActive(false);
    SearchButton->interactable = true;
    // Paging stays locked while the total is unknown, and HandleCount unlocks it.
    PreviousButton->interactable = NextButton->interactable = count != PendingCount;
}

void SearchSystem::RequestPage(const SearchFilters& filters, int skip, bool isNewSearch) {
    cancel = false;
    // Counted before the task starts, because `done` takes it off again. With two pages under way,
    // the first to end leaves 1 and the spinner goes on; the second brings back the idle state.
    ++pagesUnderWay_;
    LoadingAnimation->SetActive(true);
    // Filters and start are captured by value, so a reply is handled with those of its own request
    // even if the choices have changed meanwhile.
    const auto done = [this, filters, skip, isNewSearch](bool succeeded) {
        if (!succeeded) {
            RaiseEvent("Show Notification SearchOffline");
        } else if (!cancel) {
            HandleReply(filters, skip, isNewSearch);
        }
        // A page that failed must not leave the spinner turning for ever.
        if (--pagesUnderWay_ == 0) ReturnToIdle();
    };
    StartTask(CommonGlobals::POSTSearchObjects(ServerUri(Endpoint::Search), skip, PageSize, filters, done));
}

void SearchSystem::HandleReply(const SearchFilters& filters, int skip, bool isNewSearch) {
    // A count still under way was asked for by an earlier reply; stopped here, it cannot write
    // over the total of this one.
    countRequest_.Stop();
    // Only the first page of a new search reads the total. Later pages keep the one they have,
    // which HandleCount may have filled in.
    if (isNewSearch && skip == 0) count = Saves().Load("SearchResultsCount", count);
    const auto searchRes = Saves().Load("SearchResults", RecordList<SearchResults>());
    // Leaves before the filters and the start are taken over, so those of the last page with hits
    // stay in place.
    if (count == 0 || searchRes.empty()) {
        ResultsButton->SetActive(false);
        return RaiseEvent("Show Notification NoObjects");
    }
    shownFilters_ = filters;
    currentSkip = skip;
    if (isNewSearch && skip == 0) RaiseEvent("ShowResults");
    ShowCount();
    ShowRows(searchRes);
    RaiseEvent("Hide Search Button Holder");
    // A known total ends the work here. Otherwise the rows are already on show while the
    // statistics request counts the hits of the stored query.
    if (count != PendingCount) return;
    countRequest_ = StartTask(CommonGlobals::POSTDBstatsV2(ServerUri(Endpoint::Statistics), {}, {},
                                                           Saves().Load<std::string>("SearchResultsQuery"),
                                                           [this](bool succeeded) { HandleCount(succeeded); }));
}

void SearchSystem::ShowCount() {
    CountText->SetText(CountLabel(CommonGlobals::Other(OtherString::ResultCountFormat), currentSkip, count));
    LoadingResults->SetActive(count == PendingCount);
}

void SearchSystem::ShowRows(const RecordList<SearchResults>& searchRes) {
    // Runs over every row, not just the hits: with 3 hits, rows 3 and 4 are hidden instead of
    // keeping an earlier page's text. Both row lists need PageSize entries, or at() throws.
    for (int row = 0; row < PageSize; ++row) {
        const bool filled = row < std::ssize(searchRes);
        ResultsText.at(row)->Owner().Parent()->SetActive(filled);
        if (!filled) continue;
        const SearchResults& hit = *searchRes[row];
        ResultsText[row]->SetText(hit.SYSTEMNAME);
        CommonGlobals::Instance().CreatePinInfo(*ExtraInfoParents.at(row), savedResultInfo, hit.SYSTEMSUMMARY, row);
        onRowFilled(row, hit);
    }
}

void SearchSystem::HandleCount(bool succeeded) {
    LoadingResults->SetActive(false);
    // On failure the total stays pending, and with it the lock on the paging buttons.
    if (!succeeded) return RaiseEvent("Show Notification SearchOffline");
    count = Saves().Load("SearchResultsCount", count);
    ShowCount();
    PreviousButton->interactable = NextButton->interactable = true;
}

void SearchSystem::Explore() {
    const auto marked = std::ranges::find_if(ResultsText, [](const Ref<Text>& label) {
        const Object& row = *label->Owner().Parent();
        // A hidden row may still have its toggle on from a fuller page, so only visible rows
        // count.
        return row.IsActiveSelf() && row.Get<Toggle>().IsOn();
    });
    if (marked != ResultsText.end()) selectedResult = (*marked)->GetText();
    if (!selectedResult.empty()) OpenSystem(selectedResult, "explore_from_search", *VisitS2Button);
}

void SearchSystem::ResetPosition() {
    SearchContent->SetAnchoredPosition({});
    ResultsContent->SetAnchoredPosition({});
}

void SearchSystem::CheckMainContent() {
    ButtonHolder->SetActive(!MainContent->IsActiveSelf());
}

}  // namespace Zentara::SearchSystem
