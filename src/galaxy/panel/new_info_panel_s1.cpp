/*
 * Fills the info panel for the current object: a structure, the solar system or a star. ShowInfo
 * finds out which it is, saves an "ObjectInfo" record for the first two, runs the base class's
 * ShowInfo and builds the sections, for a star perhaps only after FetchStar. RefreshImages shows
 * the pictures of shown_, which is null for anything but a structure. The star's fetch and the
 * caption request share request_, so starting one stops the other.
 */
#include "galaxy/panel/new_info_panel_s1.h"

#include "core/globals/packed_data.h"
#include "core/languages/languages.h"
#include "galaxy/panel/captions.h"
#include "galaxy/state/scene1_globals.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

using InfoRef = std::shared_ptr<ObjectInfo>;

bool Describes(const InfoRef& record, const std::string& name) {
    return record && (record->NAME == name || NewInfoPanel::GetCompare(name, record->COMPONENT));
}

// Where even the packed files lack it, a record of only its name and kind.
InfoRef PackedRecord(const std::string& name) {
    for (const InfoRef& record :
         LoadPacked<RecordList<ObjectInfo>>("Components.bytes", "SavedObjects").value_or(RecordList<ObjectInfo>())) {
        if (Describes(record, name)) return record;
    }
    return NewRecord(ObjectInfo{.NAME = name, .TYPE = "Star"});
}

StructureRef FindStructure(const std::string& name) {
    const std::string wanted = name == KnownName::MilkyWayTitle ? KnownName::MilkyWay : name;
    // The selection may be left from an earlier pick.
    const StructureRef& selected = Scene1GlobalsCommon::foundObj;
    if (selected && (selected->NAME == wanted || DisplayName(*selected) == wanted)) return selected;
    if (StructureRef found = Scene1Globals::FindGalacticObjectInList(wanted, Scene1GlobalsCommon::GalacticTree))
        return found;
    // The Milky Way gets a bare record where the tree has none, so that it still counts as a
    // structure. For other names null means that ShowInfo goes on as for a star.
    return wanted == KnownName::MilkyWay ? NewRecord(GalacticObject{.NAME = wanted}) : nullptr;
}

}  // namespace

ObjectInfo ToObjectInfo(const GalacticObject& structure) {
    constexpr float WidestDiameter = 2e9f;
    ObjectInfo info;
    info.NAME = structure.NAME;
    info.TYPE = structure.TYPE;
    info.CONSTELLATION = structure.CONSTELLATION;
    info.MASS_SOL = structure.MASS_SOL;
    info.DISTANCE_PC = structure.DISTANCE_PC;
    info.RADIUS_PC = structure.RADIUS_PC;
    // Converting a float that does not fit an int is undefined, and a 32-bit int ends at
    // 2147483647. A diameter of 3e9 becomes 2000000000.
    info.DIAMETER = static_cast<int>(std::clamp(structure.DIAMETER, -WidestDiameter, WidestDiameter));
    info.REDSHIFT = structure.REDSHIFT;
    info.PARALLAX = structure.PARALLAX;
    info.RAJ2000_h = structure.RAJ2000_h;
    info.RAJ2000_m = structure.RAJ2000_m;
    info.RAJ2000_s = structure.RAJ2000_s;
    info.DEJ2000_d = structure.DEJ2000_d;
    info.DEJ2000_m = structure.DEJ2000_m;
    info.DEJ2000_s = structure.DEJ2000_s;
    info.GALAXY_CLASS = structure.GALAXYTYPE;
    info.GALAXY_TYPE = structure.GALAXYTYPE.empty()
                           ? ""
                           : CommonGlobals::GetNomenclatorTranslation(CommonGlobals::GalaxyTypes, structure.GALAXYTYPE);
    info.APPARENT_MAG = structure.APP_MAG;
    info.ABSOLUTE_MAG = structure.ABS_MAG;
    info.NOSTARS_BIL = structure.NO_STARS_BIL;
    info.CATALOGS = structure.CATALOGS;
    return info;
}

void NewInfoPanelS1::ShowInfo() {
    // A task left from the object shown before could otherwise finish later and build sections
    // over the new ones.
    request_.Stop();
    imageGrid->SetItems({});
    const std::string name = CurrentObject();
    // Assigned even when it is null, so that picking a star or the solar system also clears the
    // shared selection.
    shown_ = Scene1GlobalsCommon::foundObj = name == KnownName::SolarSystem ? nullptr : FindStructure(name);
    if (shown_) {
        SaveObjectInfo(*shown_);
        if (name != KnownName::MilkyWayTitle) SetCurrentObject(DisplayName(*shown_));
        QueryWikipedia(shown_->NAME);
    } else if (name == KnownName::SolarSystem) {
        const InfoRef stored = Saves().Load("ObjectInfoSol", InfoRef());
        // The packed files are read only while no record is stored; later calls use the saved one.
        if (!stored) Saves().Save("ObjectInfoSol", PackedRecord(name));
        Saves().Save("ObjectInfo", Saves().Load<InfoRef>("ObjectInfoSol"));
        QueryWikipedia(name);
    }
    NewInfoPanel::ShowInfo();
    // Nothing was saved above for a star, so the record may still be another object's. It is used
    // only if it fits the name.
    if (shown_ || Describes(objInfo, name)) return BuildSections();
    request_ = StartTask(FetchStar(name));
}

void NewInfoPanelS1::SaveObjectInfo(const GalacticObject& structure) const {
    // The changes for the Milky Way are made to a copy, because the structure itself may be shared
    // with the tree.
    GalacticObject facts = structure;
    if (structure.NAME == KnownName::MilkyWay) {
        facts.GALAXYTYPE = "SB";
        facts.TYPE = Absent;
    }
    Saves().Save("ObjectInfo", NewRecord(ToObjectInfo(facts)));
}

// The pick's own request has not been answered, or has failed.
Task NewInfoPanelS1::FetchStar(std::string name) {
    const Completion ignore = [](bool) {};
    co_await CommonGlobals::GETObjectInfo(ObjectInfoUri(name), ignore);
    // Judged by what is stored and not by the callback, so a failed request and a record of
    // another object both end with the packed one.
    if (!Describes(Saves().Load("ObjectInfo", InfoRef()), name)) Saves().Save("ObjectInfo", PackedRecord(name));
    BuildSections();
}

void NewInfoPanelS1::BuildSections() {
    CreateInfoPanelSections();
    ImageButton->SetActive(shown_ && !shown_->IMG.empty());
}

void NewInfoPanelS1::RefreshImages() {
    if (!shown_) return;
    // Stored captions are applied before the grid reads them in the next frame. Requested ones
    // arrive later and fill the grid again.
    if (Languages::language != "en") getImageTranslations();
    imageGrid->RetrieveDataAndUpdate(shown_->IMG);
}

void NewInfoPanelS1::getImageTranslations() {
    // The handler below keeps this list, because shown_ may have changed by the time the reply
    // arrives.
    const RecordList<ImgInfo> pictures = shown_->IMG;
    // One matching pair is enough to skip the request, and pictures without a pair then keep their
    // English captions.
    if (ApplyCaptions(pictures, Languages::StoredPairs())) return;
    if (!Saves().KeyExists(CommonGlobals::SavedTranslationsKey()))
        return Log("No image available. No translations are stored.");

    const auto arrived = [this, pictures](bool succeeded) {
        if (succeeded && ApplyCaptions(pictures, Languages::StoredPairs())) imageGrid->RetrieveDataAndUpdate(pictures);
    };
    request_.Stop();
    request_ = StartTask(RequestCaptions(*shown_, arrived));
}

}  // namespace Zentara::GalaxyScene::S1
