#pragma once

#include <string>
#include <vector>

#include "core/globals/common_globals.h"
#include "core/net/search_filters.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace Zentara::SearchSystem {

// The catalogue search: it keeps the chosen filters, asks the server for one page at a time and shows the hits.
class SearchSystem : public Component {
public:
    using Choices = std::vector<std::string>;

    // What the user has chosen. It outlives the scene.
    inline static Choices sptypes, systemsummary, systemtype, neutronstartype, disktype, zoneclass, compositionclass,
        massclass, habitableclass, atmosphereclass, planettype, terrestrialtype, gianttype;

    Ref<InputField> StarNameInputField, NeutronStarInputField, CatalogDesignation;
    // One for each row of a page. A label's parent is the row, and carries its toggle.
    std::vector<Ref<Text>> ResultsText;
    ObjectList ExtraInfoParents;
    Ref<Button> SearchButton, PreviousButton, NextButton;
    Ref<Text> CountText;
    Ref<RectTransform> SearchContent, ResultsContent;
    Ref<Object> LoadingAnimation, LoadingResults, VisitS2Button, ButtonHolder, ResultsButton, MainContent;

    // Named after the codes of the nomenclator entries.
    std::vector<Sprite> SearchIcons;
    Ref<ToggleGroup> CatalogToggleGroup, planetTypeToggleGroup;
    Ref<Object> CatalogClearFilters, StarSystemTypeClearFilters, NeutronStarTypeClearFilters, DiskTypeClearFilters,
        DiskSystemTypeClearFilters, PlanetClassClearFilters, PlanetSystemTypeClearFilters,
        NeutronStarSystemTypeClearFilters, StarTypeClearFilters, TemperatureClearFilters, PlanetTypeClearFilters;
    Template StarTypeItemTemplate, HorizontalItemTemplate, SquareItemTemplate;
    Ref<Object> StarTypeContent, CatalogContent, StarSystemContent, NeutronStarTypeContent, DiskTypeContent,
        DiskStarSystemContent, PlanetClassContent, PlanetStarSystemContent;

    // A constellation's NAME.
    NullableString constellation;
    // A row has been filled with that hit.
    Signal<int, const SearchResults&> onRowFilled;

    // Asks for the page that starts at that hit, with the filters as they are now.
    void Search(int skip);
    // These two stay within the search on show, whatever has been chosen since.
    void Previous();
    void Next();
    void Cancel();
    // Opens the marked hit, or else the last one that was opened.
    void Explore();
    void ResetPosition();
    void CheckMainContent();

    // Builds the chips from the nomenclators. The spectral ones stay as they are until ResetLanguage.
    void SetNoms();
    void ResetLanguage() { runSearchStarTypeOnce = true; }

    // Chooses the kind of object, and forgets every other choice. The chips are not told.
    void setSystemSummary(const std::string& type);
    void AddStarType(const std::string& name) { systemsummary.push_back(name); }
    void AddZoneClass(const std::string& name) { zoneclass.push_back(name); }
    void AddSystemType(const std::string& name) { systemtype.push_back(name); }
    void RemoveStarType(const std::string& name);
    void RemoveZoneClass(const std::string& name);
    void RemoveSystemType(const std::string& name);
    // True for the stars of a constellation's figure, false for all within its borders.
    void ToggleMainStar(bool value) { isMainStar = value; }
    static void CheckBases(const std::string& code, bool remove);

    // All but the pulsar planets' start from no filter at all.
    void SetGasGiantParameters() {
        SetPreset("Gas Giant", gianttype, {"Hot Jupiter", "Ultra hot Jupiter", "Jupiter-like"});
    }
    void SetIceGiantParameters() {
        SetPreset("Ice Giant", gianttype, {"Hot Neptune", "Ultra hot Neptune", "Neptune-like"});
    }
    void SetWaterWorldParameters() { SetTerrestrialPreset("Water world"); }
    void SetChthonianPlanetParameters() { SetTerrestrialPreset("Chthonian planet"); }
    void SetFrozenWorldParameters() { SetTerrestrialPreset("Frozen world"); }
    void SetVenusianParameters() { SetTerrestrialPreset("Venusian"); }
    void SetLavaWorldParameters() { SetTerrestrialPreset("Lava world"); }
    void SetBarrenParameters() { SetTerrestrialPreset("Barren"); }
    void SetEarthlikeParameters() { SetTerrestrialPreset("Earthlike"); }
    void SetUnknownParameters() { SetPreset("Unknown", terrestrialtype, {}); }
    void SetPulsarPlanetParameters();
    void ResetPlanetTypeParameters();
    void CheckPlanetClearFilters();

    void ClearConstellation() { constellation = Absent; }
    void ClearNameFields();
    void ClearCatalogs();
    void ClearStarSystemTypes();
    void ClearSpectralTypes();
    void ClearNeutronStarTypes();
    void ClearDiskTypes();
    void ClearPlanetMassClasses();

private:
    SearchFilters ChosenFilters() const;
    void RequestPage(const SearchFilters& filters, int skip, bool isNewSearch);
    void HandleReply(const SearchFilters& filters, int skip, bool isNewSearch);
    void ShowCount();
    void ShowRows(const RecordList<SearchResults>& searchRes);
    void HandleCount(bool succeeded);
    void ReturnToIdle();
    Task PrevNext();

    void SetPreset(const std::string& type, Choices& subtypes, const Choices& chosen);
    void SetTerrestrialPreset(const std::string& subtype) { SetPreset("Terrestrial", terrestrialtype, {subtype}); }

    void CreateSpectralTypeContent();
    void CreateCatalogContent();
    void CreateStarSystemTypeContent(Object& content, Object& clearControl);
    void CreateNeutronStarTypeContent();
    void CreatePlanetMassClassContent();
    void CreateDiskTypeContent();
    // Gives each entry a chip that shows the clear control and keeps the entry's name in `choices`.
    template <class Record>
    void CreateListChips(const RecordList<Record>& entries, Object& parent, ObjectList& chips, Choices& choices,
                         Object& clearControl);
    Sprite GetSprite(const std::string& name) const;

    bool isMainStar = true;
    bool runSearchStarTypeOnce = true;
    Choices systemSummary;
    NullableString catalog;
    ObjectList savedResultInfo, instantiatedCatalogs, instantiatedPlanetClasses, instantiatedNeutronStarTypes,
        instantiatedDiskTypes, instantiatedSpectralTypes;

    // Of the page on show.
    SearchFilters shownFilters_;
    int currentSkip = 0, count = 0;
    std::string selectedResult;
    // While set, the pages that come are dropped, until the next is asked for.
    bool cancel = false;
    int pagesUnderWay_ = 0;
    TaskHandle countRequest_;
};

// Opens a system in the system view, by way of the sector view's visit button while that is on show.
void OpenSystem(const std::string& name, const std::string& analyticsEvent, const Object& visitButton);

}  // namespace Zentara::SearchSystem
