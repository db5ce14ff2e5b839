// The search's filters: their chips, the presets and the ways to clear them.
#include <algorithm>

#include "core/globals/text_indexes.h"
#include "engine/base/strings.h"
#include "engine/scene/events.h"
#include "info/search/search_rules.h"
#include "info/search/search_system.h"
#include "info/search/spectral_chips.h"

namespace Zentara::SearchSystem {
namespace {

// Takes one mention of the name out. True when the list is empty afterwards.
bool RemoveChoice(SearchSystem::Choices& choices, const std::string& name) {
    // Only the first mention goes, so a name held twice stays once. A name that is not in the list
    // changes nothing, but the answer still tells whether the list is empty.
    if (const auto found = std::ranges::find(choices, name); found != choices.end()) choices.erase(found);
    return choices.empty();
}

// Does not touch the lists of choices itself: the chips' own handlers take the names out and hide
// the clear controls. Chips that are already gone are skipped.
void SwitchOff(const ObjectList& chips) {
    for (const Ref<Object>& chip : chips) {
        if (chip) chip->Get<Toggle>().SetOn(false);
    }
}

// `name` becomes the object's name, while `label` is the text on show. An empty sprite hides the
// picture part.
Toggle& AddChip(const Template& recipe, Object& parent, const std::string& name, const std::string& label,
                const Sprite& picture) {
    Object& chip = Instantiate(recipe, parent);
    chip.name = name;
    chip.Child(ChipPart::Picture).Get<Image>().sprite = picture;
    chip.Child(ChipPart::Picture).SetActive(static_cast<bool>(picture));
    chip.Child(ChipPart::Label).Get<Text>().SetText(label);
    return chip.Get<Toggle>();
}

}  // namespace

// Builds the chips anew from the current nomenclators. The old ones are destroyed first, or each
// call would add a second set.
void SearchSystem::SetNoms() {
    // Without classes there is only the chip of the unknown stars, which is not worth keeping.
    if (runSearchStarTypeOnce) CreateSpectralTypeContent();
    // The flag stays up while there are no spectral classes, so the next call builds those chips
    // again. Once classes are there, the chips are kept, along with what is selected on them.
    runSearchStarTypeOnce = CommonGlobals::spectralClasses.empty();
    for (ObjectList* chips : {&instantiatedCatalogs, &CommonGlobals::Instance().instantiatedStarSystemTypes,
                              &instantiatedNeutronStarTypes, &instantiatedDiskTypes, &instantiatedPlanetClasses})
        CommonGlobals::DestroyObjectsInList(*chips);
    CreateCatalogContent();
    // The three calls fill three pages, but share one list of chips and one list of choices; only
    // the parent and the clear control differ. This is why the shared chips are destroyed once,
    // above, and not within the calls.
    CreateStarSystemTypeContent(*StarSystemContent, *StarSystemTypeClearFilters);
    CreateStarSystemTypeContent(*DiskStarSystemContent, *DiskSystemTypeClearFilters);
    CreateStarSystemTypeContent(*PlanetStarSystemContent, *PlanetSystemTypeClearFilters);
    CreateNeutronStarTypeContent();
    CreateDiskTypeContent();
    CreatePlanetMassClassContent();
}

// Destroys its own earlier chips, since SetNoms() leaves them out of its list.
void SearchSystem::CreateSpectralTypeContent() {
    CommonGlobals::DestroyObjectsInList(instantiatedSpectralTypes);
    for (const SpectralChip& chip :
         SpectralChips(CommonGlobals::spectralClasses, CommonGlobals::Other(OtherString::UnknownSpectralClass)))
        instantiatedSpectralTypes.emplace_back(AddSpectralChip(StarTypeItemTemplate, *StarTypeContent, chip));
}

void SearchSystem::CreateCatalogContent() {
    for (const auto& entry : CommonGlobals::catalogs) {
        // This catalogue gets no chip.
        if (entry->CODE == "Abell") continue;
        Toggle& chip = AddChip(SquareItemTemplate, *CatalogContent, entry->CODE, entry->CODE, {});
        chip.JoinGroup(*CatalogToggleGroup);
        // A catalogue is a single value, not a list: the next chip switched on overwrites it. Only
        // switching on is handled, so switching a chip off leaves `catalog` as it was, and
        // ClearCatalogs() has to reset it.
        chip.onSwitchedOn.Connect(*this, [this, code = CatalogCode(entry->CODE)] {
            CatalogClearFilters->SetActive(true);
            CatalogDesignation->Owner().Parent()->SetActive(true);
            catalog = code;
        });
        instantiatedCatalogs.emplace_back(chip.Owner());
    }
}

// `choices` and `clearControl` are captured by reference, so both must outlive the chips; the
// callers pass members or the page's objects. The name is copied, because the loop's record may be
// gone when a chip is used.
template <class Record>
void SearchSystem::CreateListChips(const RecordList<Record>& entries, Object& parent, ObjectList& chips,
                                   Choices& choices, Object& clearControl) {
    for (const auto& entry : entries) {
        const std::string name = entry->NAME;
        Toggle& chip = AddChip(HorizontalItemTemplate, parent, name,
                               CommonGlobals::GetNomenclatorTranslation(entries, name), GetSprite(entry->CODE));
        chip.onValueChanged.Connect(clearControl, [&choices, &clearControl, name](bool on) {
            if (on) choices.push_back(name);
            // RemoveChoice() runs only when the chip goes off, as || stops at a true `on`. With A
            // and B chosen, switching A off leaves B and the control stays; switching B off
            // empties the list and hides it.
            clearControl.SetActive(on || !RemoveChoice(choices, name));
        });
        chips.emplace_back(chip.Owner());
    }
}

void SearchSystem::CreateStarSystemTypeContent(Object& content, Object& clearControl) {
    CreateListChips(CommonGlobals::systemTypes, content, CommonGlobals::Instance().instantiatedStarSystemTypes,
                    systemtype, clearControl);
}

void SearchSystem::CreateNeutronStarTypeContent() {
    CreateListChips(CommonGlobals::pulsarTypes, *NeutronStarTypeContent, instantiatedNeutronStarTypes, neutronstartype,
                    *NeutronStarTypeClearFilters);
}

void SearchSystem::CreatePlanetMassClassContent() {
    CreateListChips(CommonGlobals::planetClasses, *PlanetClassContent, instantiatedPlanetClasses, massclass,
                    *PlanetClassClearFilters);
}

void SearchSystem::CreateDiskTypeContent() {
    CreateListChips(CommonGlobals::diskTypes, *DiskTypeContent, instantiatedDiskTypes, disktype, *DiskTypeClearFilters);
}

// Compares without regard to case. When no icon fits, the empty sprite makes AddChip() hide the
// picture.
Sprite SearchSystem::GetSprite(const std::string& name) const {
    const auto found =
        std::ranges::find(SearchIcons, ToLower(name), [](const Sprite& icon) { return ToLower(icon.Name()); });
    return found == SearchIcons.end() ? Sprite{} : *found;
}

// Starts a new search for one kind of object by dropping the choices of the last. It works on the
// stored values alone: chips and clear controls are not touched here.
void SearchSystem::setSystemSummary(const std::string& type) {
    systemSummary = SummaryOfKind(type);
    ResetPlanetTypeParameters();
    for (Choices* choices : {&systemsummary, &sptypes, &disktype, &systemtype, &neutronstartype}) choices->clear();
    catalog = constellation = Absent;
    isMainStar = true;
}

// The clear control goes only with the last choice.
void SearchSystem::RemoveStarType(const std::string& name) {
    if (RemoveChoice(systemsummary, name)) StarTypeClearFilters->SetActive(false);
}

void SearchSystem::RemoveZoneClass(const std::string& name) {
    if (RemoveChoice(zoneclass, name)) TemperatureClearFilters->SetActive(false);
}

// The system types of several pages are held in one list, so when it runs empty the controls of
// all four pages are hidden together.
void SearchSystem::RemoveSystemType(const std::string& name) {
    if (!RemoveChoice(systemtype, name)) return;
    for (const auto& control : {NeutronStarSystemTypeClearFilters, StarSystemTypeClearFilters,
                                DiskSystemTypeClearFilters, PlanetSystemTypeClearFilters})
        control->SetActive(false);
}

// The counterpart of SelectStarType::Select(), which raises the event that shows the button at
// each selection. Here the button is hidden only once the last code has been taken out.
void SearchSystem::CheckBases(const std::string& code, bool remove) {
    if (!remove) return sptypes.push_back(code);
    if (RemoveChoice(sptypes, code)) RaiseEvent("Hide Spectral Type X Button");
}

void SearchSystem::ResetPlanetTypeParameters() {
    for (Choices* choices : {&compositionclass, &massclass, &zoneclass, &planettype, &gianttype, &terrestrialtype,
                             &habitableclass, &atmosphereclass})
        choices->clear();
}

// The order matters: setSystemSummary() empties the planet lists, so the type and the subtypes can
// be filled in only after it. `subtypes` is the list to be set, and what it held is replaced.
void SearchSystem::SetPreset(const std::string& type, Choices& subtypes, const Choices& chosen) {
    setSystemSummary("Star");
    planettype = {type};
    subtypes = chosen;
}

// Sets the summary directly rather than through setSystemSummary(), so the catalogue, the
// constellation and the choices of spectral, disk, system and neutron star types are kept.
void SearchSystem::SetPulsarPlanetParameters() {
    ResetPlanetTypeParameters();
    systemSummary = {"NeutronStar", "Planet"};
}

// Only ever hides the control, and only when no toggle of the group is left on.
void SearchSystem::CheckPlanetClearFilters() {
    if (!planetTypeToggleGroup->AnyOn()) PlanetTypeClearFilters->SetActive(false);
}

void SearchSystem::ClearNameFields() {
    StarNameInputField->SetText("");
    NeutronStarInputField->SetText("");
}

// The chips' handlers react to switching on alone, so the code, the designation and the controls
// are reset here by hand.
void SearchSystem::ClearCatalogs() {
    SwitchOff(instantiatedCatalogs);
    catalog = Absent;
    CatalogDesignation->SetText("");
    CatalogDesignation->Owner().Parent()->SetActive(false);
    CatalogClearFilters->SetActive(false);
}

// These chips are buttons with a mark rather than toggles. A click flips the selection, so only
// marked chips are clicked; clicking the others would select them.
void SearchSystem::ClearSpectralTypes() {
    for (const Ref<Object>& chip : instantiatedSpectralTypes) {
        if (chip->Child(ChipPart::Mark).IsActiveSelf()) chip->Get<Button>().Click();
    }
}

// Switches off the chips of all the pages that share this list, not only those of the page on
// view.
void SearchSystem::ClearStarSystemTypes() {
    SwitchOff(CommonGlobals::Instance().instantiatedStarSystemTypes);
}

void SearchSystem::ClearNeutronStarTypes() {
    SwitchOff(instantiatedNeutronStarTypes);
}

void SearchSystem::ClearDiskTypes() {
    SwitchOff(instantiatedDiskTypes);
}

void SearchSystem::ClearPlanetMassClasses() {
    SwitchOff(instantiatedPlanetClasses);
}

}  // namespace Zentara::SearchSystem
