/*
 * Runs the search page: it fills the filter controls, sends the chosen filters and shows the hits
 * page by page. Search asks for a page, HandleReply judges the answer, and ShowPage fills the rows
 * and requests the total if that is still pending. currentSkip belongs to the page asked for and
 * shownSkip_ to the one on show. They differ while a request runs and are made equal again by a
 * new page, a failure or a cancel.
 */
#include <algorithm>

#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "info/search/filter_controls.h"
#include "info/search/search_rules.h"
#include "info/search/spectral_chips.h"
#include "legacy/legacy_strings.h"
#include "legacy/sector/scene2_old.h"

namespace Zentara::SectorScene::S2OLD {
namespace {

using namespace SearchSystem;

constexpr float PagingPauseSeconds = 0.5f;

template <class Record>
void AppendOptions(Dropdown& dropdown, const RecordList<Record>& entries, NullableString Record::*field) {
    // Starts from the options already there, so entries set up in the scene stay in front.
    std::vector<std::string> options = dropdown.Options();
    for (const auto& entry : entries) options.push_back((*entry).*field);
    dropdown.SetOptions(std::move(options));
}

// Absent when the filter is not in use or has nothing to choose from.
NullableString Choice(const Dropdown& dropdown, bool inUse) {
    if (!inUse || dropdown.Options().empty()) return Absent;
    return dropdown.Options().at(dropdown.Value());
}

// An absent choice becomes an empty list, not a list with one absent entry.
SearchFilters::Choices AsList(const NullableString& choice) {
    return choice.IsAbsent() ? SearchFilters::Choices{} : SearchFilters::Choices{choice};
}

}  // namespace

void Scene2OLD::SetNoms() {
    // A second run would append every entry again, because AppendOptions keeps what it finds.
    if (!std::exchange(runOnce, false)) return;
    AppendOptions(*ConstellationDD, CommonGlobals::constellations, &Constellation::NAME);
    AppendOptions(*SystemTypeDD, CommonGlobals::systemTypes, &DefaultInfo::NAME);
    AppendOptions(*CatalogDD, CommonGlobals::catalogs, &DefaultInfo::CODE);
    AppendOptions(*NeutronStarDD, CommonGlobals::pulsarTypes, &DefaultInfo::NAME);
}

void Scene2OLD::CreateStarTypeContent() {
    // The old chips go first, so this can be called again without doubling them.
    CommonGlobals::DestroyObjectsInList(StarTypes);
    const std::string& unknown = CommonGlobals::Other(LegacyString::UnknownClass);
    for (const SpectralChip& look :
         SpectralChips(CommonGlobals::spectralClasses, unknown, ClassS::IntermediateCarbon)) {
        Object& chip = AddSpectralChip(StarTypeItemTemplate, *StarTypeContent, look);
        StarTypes.emplace_back(chip);
        // The last chip keeps the template's own action, which flips the mark for it.
        const bool flipsItself = look.name == "UKN";
        // Otherwise the template's action and the handler below would both flip the mark and
        // cancel each other out.
        if (!flipsItself) chip.Get<SelectStarType>().Remove();
        chip.Get<Button>().onClick.Connect([&chip, flipsItself] {
            Object& mark = chip.Child(ChipPart::Mark);
            if (!flipsItself) mark.SetActive(!mark.IsActiveSelf());
            // The mark is read after it was flipped: a mark now on adds the code, one now off
            // removes it.
            CheckBases(SpectralCode(chip.name), !mark.IsActiveSelf());
        });
    }
}

void Scene2OLD::setSystemSummary(const std::string& type) {
    systemSummary = SummaryOfKind(type);
    // Star types chosen for the former kind would otherwise still narrow the next search.
    sptypes.clear();
}

void Scene2OLD::CheckBases(const std::string& code, bool remove) {
    if (!remove) return sptypes.push_back(code);
    // Takes out one entry, and a code that is not in the list is ignored.
    if (const auto found = std::ranges::find(sptypes, code); found != sptypes.end()) sptypes.erase(found);
}

SearchFilters Scene2OLD::ChosenFilters() const {
    SearchFilters filters{.systemSummary = systemSummary, .spTypes = sptypes};
    // The four kinds of object share one name field, so any of their toggles puts it to use.
    if (BlackHoleNameToggle->IsOn() || StarNameToggle->IsOn() || NeutronStarNameToggle->IsOn() ||
        MagnetarNameToggle->IsOn()) {
        filters.name = NormaliseName(NameInputField->GetText());
    }
    if (const NullableString catalog = Choice(*CatalogDD, StarCatalogToggle->IsOn()); !catalog.IsAbsent()) {
        SetDesignation(filters, CatalogCode(catalog), CatalogDesignation->GetText());
    }
    filters.extConst = Choice(*ConstellationDD, StarConstellationToggle->IsOn());
    filters.systemType =
        AsList(Choice(*SystemTypeDD, StarSystemTypeToggle->IsOn() || NeutronStarSystemTypeToggle->IsOn()));
    filters.componentType = AsList(Choice(*NeutronStarDD, NeutronStarTypeToggle->IsOn()));
    return filters;
}

void Scene2OLD::Search(int skip) {
    // Set before the answer is known. KeepPageOnShow puts the old value back if the page does not
    // come.
    currentSkip = skip;
    LoadingAnimation->SetActive(true);
    // A new search's total is not known before its first page; a turned page's is that of the search.
    const int total = skip == 0 && !cameFromPrevious ? PendingCount : count;
    CountText->SetText(LoadingCountLabel(CommonGlobals::Other(OtherString::ResultCountFormat), skip, total));
    // Stopped before the new request, so a late answer cannot replace the page now asked for.
    pageRequest_.Stop();
    const auto answered = [this, skip](bool succeeded) { HandleReply(skip, succeeded); };
    pageRequest_ = StartTask(
        CommonGlobals::POSTSearchObjects(ServerUri(Endpoint::Search), skip, PageSize, ChosenFilters(), answered));
}

void Scene2OLD::Cancel() {
    pageRequest_.Stop();
    // The stopped request will no longer clear this flag. Left set, it would make the next new
    // search show the old total.
    cameFromPrevious = false;
    KeepPageOnShow();
    ReturnToIdle();
}

// A page that never came leaves the one on show, and its label, as they were.
void Scene2OLD::KeepPageOnShow() {
    // Must come before ShowCount, which builds its label from currentSkip.
    currentSkip = shownSkip_;
    if (!searchRes.empty()) ShowCount();
}

void Scene2OLD::HandleReply(int skip, bool succeeded) {
    // Cleared by every reply, whether it succeeded or not, so that it describes one request only.
    const bool turnedBack = std::exchange(cameFromPrevious, false);
    ReturnToIdle();
    if (!succeeded) {
        KeepPageOnShow();
        return ReportOffline();
    }
    // Only the first page brings a total. Later pages keep the one that is known.
    if (skip == 0) count = Saves().Load("SearchResultsCount", count);
    auto hits = Saves().Load("SearchResults", RecordList<SearchResults>());
    if (count == 0 || hits.empty()) {
        KeepPageOnShow();
        return RaiseEvent("Show Notification NoObjects");
    }
    // Opens the results for a new search only. A return to the first page finds them open.
    if (skip == 0 && !turnedBack) RaiseEvent("ShowResults");
    ShowPage(skip, std::move(hits));
}

void Scene2OLD::ShowPage(int skip, RecordList<SearchResults> hits) {
    // From here on the page asked for is the page on show.
    currentSkip = shownSkip_ = skip;
    searchRes = std::move(hits);
    for (std::size_t i = 0; i < ResultsText.size(); ++i) {
        Object& row = *ResultsText[i]->Owner().Parent();
        // With 3 hits, rows 0 to 2 are shown and the others hidden.
        row.SetActive(i < searchRes.size());
        // A mark left from the page before would now stand for another system.
        row.Get<Toggle>().SetOn(false);
        if (i < searchRes.size()) ResultsText[i]->SetText(searchRes[i]->SYSTEMNAME);
    }
    ShowCount();
    // A count begun for the page before is dropped, even if this page needs none.
    countRequest_.Stop();
    if (count != PendingCount) return;
    countRequest_ = StartTask(
        CommonGlobals::POSTDBstatsV2(ServerUri(Endpoint::Statistics), "", {}, Saves().Load("SearchResultsQuery", ""),
                                     [this, skip](bool succeeded) { HandleCount(skip, succeeded); }));
}

void Scene2OLD::HandleCount(int skip, bool succeeded) {
    if (succeeded && skip == 0) count = Saves().Load("SearchResultsCount", count);
    ShowCount();
    // Has to follow ShowCount, which switches this on again while the total is still pending, as
    // it is after a failed request.
    LoadingResults->SetActive(false);
    if (!succeeded) ReportOffline();
}

void Scene2OLD::ShowCount() {
    CountText->SetText(CountLabel(CommonGlobals::Other(OtherString::ResultCountFormat), currentSkip, count));
    LoadingResults->SetActive(count == PendingCount);
}

void Scene2OLD::ReportOffline() {
    serverIsDown = true;
    RaiseEvent("Show Notification SearchOffline");
}

void Scene2OLD::ReturnToIdle() {
    LoadingAnimation->SetActive(false);
    // Runs after an answer and after a cancel alike, so neither leaves the buttons locked.
    SearchButton->interactable = PreviousButton->interactable = NextButton->interactable = true;
}

void Scene2OLD::Previous() {
    // Set before Search, which reads it to tell a return to the first page from a new search. On
    // the first page it becomes false and no request is sent.
    cameFromPrevious = HasPreviousPage(currentSkip);
    if (cameFromPrevious) return Search(currentSkip - PageSize);
    StartTask(PrevNext());
}

void Scene2OLD::Next() {
    // From the first page this asks for the hits that start at PageSize. With no further page,
    // only the pause below runs.
    if (HasNextPage(currentSkip, count)) return Search(currentSkip + PageSize);
    StartTask(PrevNext());
}

Task Scene2OLD::PrevNext() {
    co_await Seconds{PagingPauseSeconds};
    // Raised half a second after a press that had no page to turn to.
    RaiseEvent("Enable Prev Next");
}

}  // namespace Zentara::SectorScene::S2OLD
