#pragma once

#include "core/net/search_filters.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "legacy/sector/starfield_sector.h"

namespace Zentara::SectorScene::S2OLD {

// The legacy sector scene's controller: its start, the change of sector and the search page.
class Scene2OLD : public StarfieldSector {
public:
    // The star-type codes that the chips have chosen. It outlives the scene.
    inline static std::vector<std::string> sptypes;

    Ref<Text> tipLabel;
    Ref<InputField> X, Y, Z;
    Ref<InputField> NameInputField, CatalogDesignation;
    // Which filters are in use.
    Ref<Toggle> StarNameToggle, StarCatalogToggle, StarConstellationToggle, StarSystemTypeToggle, BlackHoleNameToggle,
        NeutronStarNameToggle, NeutronStarTypeToggle, NeutronStarSystemTypeToggle, MagnetarNameToggle;
    Ref<Dropdown> ConstellationDD, SystemTypeDD, CatalogDD, NeutronStarDD;
    // One for each row of a page. A label's parent is the row, and carries its toggle.
    std::vector<Ref<Text>> ResultsText;
    Ref<Text> CountText;
    Ref<Button> SearchButton, PreviousButton, NextButton;
    // Shown while a page is awaited, and while the total is.
    Ref<Object> LoadingAnimation, LoadingResults;
    Template StarTypeItemTemplate;
    Ref<Object> StarTypeContent;
    ObjectList StarTypes;

    // An empty language means the stored one.
    void RedoNomenclators(const std::string& language);
    // Goes to the sector that is typed into X, Y and Z.
    void Explore();

    // Fills the dropdowns, the first time only.
    void SetNoms();
    void CreateStarTypeContent();
    // Chooses the kind of object and forgets the star types. The chips are not told.
    void setSystemSummary(const std::string& type);
    static void CheckBases(const std::string& code, bool remove);

    // Asks for the page that starts at that hit, in place of any that is awaited.
    void Search(int skip);
    void Previous();
    void Next();
    void Cancel();
    // Goes to the sector of the first marked hit, and selects it there.
    void SearchExplore();

protected:
    void OnCreate() override;

private:
    SearchFilters ChosenFilters() const;
    void HandleReply(int skip, bool succeeded);
    void HandleCount(int skip, bool succeeded);
    void ShowPage(int skip, RecordList<SearchResults> hits);
    void ShowCount();
    void KeepPageOnShow();
    void ReportOffline();
    void ReturnToIdle();
    Task PrevNext();
    Task DelaySelect(std::string name);

    // Of the page on show.
    RecordList<SearchResults> searchRes;
    int shownSkip_ = 0;
    // Of the page asked for.
    int currentSkip = 0, count = 0;
    bool runOnce = true;
    bool cameFromPrevious = false;
    std::vector<std::string> systemSummary;
    TaskHandle pageRequest_, countRequest_;
};

}  // namespace Zentara::SectorScene::S2OLD
