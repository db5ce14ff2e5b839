/*
 * Turns the systems of one sector into points of a single starfield, plus one named object for
 * each system. Every change of coordinates ends in CreateSector, which empties the view, chooses
 * the table of spectral classes and sends a numbered request. The answer to the latest request
 * reaches AfterSectorRequest, which reads the systems from the store under "CurrentSector" and
 * adds them one by one. After a failed request the packed sector is stored under that key first,
 * so both routes share the same drawing code.
 */
#include "legacy/sector/starfield_sector.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "core/languages/language_state.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "galaxy/picking/touch_highlights.h"
#include "legacy/legacy_strings.h"
#include "legacy/view/loading_steps.h"
#include "legacy/view/text_mesh.h"
#include "system/controller/packed_systems.h"
#include "system/sector/scene2_globals_common.h"

namespace Zentara::SectorScene {
namespace {

constexpr float StarRadius = 2, Jitter = 0.9f, VariablePulse = 0.1f, NameSize = 16;

// A code without an entry gives green. The loop runs on after a match, so of several entries with
// the same code the last one sets the colour.
Color ColorOfClass(const RecordList<SpectralClass>& classes, const std::string& code) {
    Color color = Colors::Green;
    for (const auto& entry : classes) {
        if (entry->CODE == code) color = MiddleColor(*entry);
    }
    return color;
}

Vec3 RandomCorner() {
    Vec3 corner;
    for (int axis = 0; axis < 3; ++axis) corner[axis] = static_cast<float>(Random().Range(-1, 1));
    return corner;
}

}  // namespace

// The sector is built whether or not the request succeeded. AdoptNomenclators has to come first,
// because CreateSector reads CommonGlobals::spectralClasses.
void StarfieldSector::GetStatsAndNoms(const NomenclatorVersion& version) {
    const auto answered = [this](bool succeeded) {
        AdoptNomenclators(succeeded);
        CreateSector();
    };
    StartTask(CommonGlobals::POSTDBstatsV2(ServerUri(Endpoint::Statistics), LanguageState::language, version, Absent,
                                           answered));
}

void StarfieldSector::setCustomSector(int x, int y, int z) {
    sectorX = x;
    sectorY = y;
    sectorZ = z;
    CreateSector();
}

void StarfieldSector::Step(int& index, int by) {
    // The sum is made in long long because an int would overflow at its limits. At INT_MAX a step
    // of +1 leaves the index where it is, and the same sector is asked for again.
    index = static_cast<int>(std::clamp<long long>(static_cast<long long>(index) + by, INT_MIN, INT_MAX));
    CreateSector();
}

void StarfieldSector::ClearStars() {
    // The marker may hang under a star, and must not go with it.
    Object& marker = *CommonGlobals::Instance().CurrentObject;
    marker.SetParent(Owner());
    RaiseEvent("Reset Scene");
    // A local position depends on the parent, so it is set after the marker has been moved under
    // this object.
    marker.localPosition = GalaxyScene::TouchStar::OutOfSight;
    sectorScript->stars.clear();
    sectorScript->MarkDirty();
    CommonGlobals::DestroyObjectsInList(NamedStarColliders);
}

void StarfieldSector::CreateSector() {
    ClearStars();
    // The stored table is read only while no table is held yet. Otherwise the shared one from
    // CommonGlobals replaces whatever was there.
    const bool useStored = specClass.IsAbsent() && Saves().KeyExists("SpectralClass");
    specClass = useStored ? Saves().Load<RecordList<SpectralClass>>("SpectralClass") : CommonGlobals::spectralClasses;
    onRequested();
    // Each request keeps its own number. If plusX is pressed twice quickly, requests 1 and 2 are
    // under way and latestRequest_ is 2, so answer 1 is dropped and cannot add its stars to the
    // view of the newer sector.
    const auto answered = [this, request = ++latestRequest_](bool succeeded) {
        if (request == latestRequest_) AfterSectorRequest(succeeded);
    };
    StartTask(Scene2GlobalsCommon::GETSystemsInSector(SectorUri(sectorX, sectorY, sectorZ), answered));
}

void StarfieldSector::UseLocalDatabase(int x, int y, int z) {
    firstTime = false;
    LocalObjects = UsePackedSector({x, y, z});
}

void StarfieldSector::AfterSectorRequest(bool succeeded) {
    // One failure keeps the flag set: a later success does not clear it.
    serverIsDown |= !succeeded;
    // Whatever cannot be stored or read, the loading must end.
    Guarded([&] {
        if (!succeeded) UseLocalDatabase(sectorX, sectorY, sectorZ);
        for (const auto& system : Saves().Load<RecordList<Systems>>("CurrentSector")) AddSystem(*system);
    });
    // Adding a system merely appends to the star list, so one mark after the loop covers them all.
    // It stands outside the guarded part so that stars added before a failure are shown too.
    sectorScript->MarkDirty();
    SectorLabel->SetText(
        fmt::format("{} ({}, {}, {})", CommonGlobals::Other(LegacyString::SectorCaption), sectorX, sectorY, sectorZ));
    if (serverIsDown && std::exchange(firstTime, false)) RaiseEvent("ServerDown");
    calculateDirections();
    ShowLoadingStep(*loadingParent, LoadingStep::Done);
    onBuilt();
}

// The zero adjustment puts a lone star exactly on its system's place. The object goes into
// NamedStarColliders so that the next ClearStars can destroy it.
void StarfieldSector::AddSystem(const Systems& sy) {
    Object& star = Instantiate(StarTemplate, Owner());
    CreateObject(sy, Vec3(0), star);
    star.name = sy.NAME;
    star.localPosition = PlaceOf(sy);
    const TextMesh& mesh = star.Child(0).Get<TextMesh>();
    mesh.GetText().SetText(sy.NAME);
    mesh.GetText().color = Colors::White;
    mesh.GetText().SetFontSize(NameSize);
    mesh.label->importance = IsFamiliarName(sy.NAME);
    NamedStarColliders.emplace_back(star);
}

void StarfieldSector::CreateObject(const Systems& sy, Vec3 coordsAdjust, Object& trn) {
    // The counts come from data, so they are held between 0 and MostIconsOfAKind, which bounds the
    // number of objects made for one system.
    const auto count = [&sy](const char* kind) {
        return std::clamp(sy.SYSTEMSUMMARY.ValueOr(kind), 0, MostIconsOfAKind);
    };
    const int variable = count("VariableStar");
    // Black holes, neutron stars and magnetars join this total below, so it must be complete
    // before SetSpectralClass uses it. One Star, one VariableStar and one BlackHole give allObj 3
    // and variable 1: the stars are scattered and do not pulse. A single VariableStar gives 1 and
    // 1: it stays in place and pulses.
    int allObj = count("Star") + variable + count("EnvelopedStar");
    for (const auto& [kind, recipe] :
         {std::pair("BlackHole", &BlackHoleTemplate), std::pair("NeutronStar", &NeutronStarTemplate),
          std::pair("Magnetar", &MagnetarTemplate)}) {
        allObj += count(kind);
        for (int i = 0; i < count(kind); ++i) Instantiate(*recipe, trn);
    }
    for (const auto& [key, number] : sy.SPTYPES) SetSpectralClass(sy, key, number, allObj, variable, coordsAdjust);
}

void StarfieldSector::SetSpectralClass(const Systems& sy, const std::string& code, int number, int allObj, int vsCount,
                                       Vec3 coordsAdjust) {
    const Color color = ColorOfClass(specClass, ClassCodeOf(code));
    for (int i = 0; i < std::min(number, MostIconsOfAKind); ++i) {
        // With more than one object in the system each icon draws its own corner, scaled by
        // Jitter, so that the icons do not all lie on one point. Two draws may still agree.
        const Vec3 offset = allObj > 1 ? RandomCorner() : coordsAdjust;
        sectorScript->stars.push_back(
            {PlaceOf(sy) + Jitter * offset, StarRadius, color, vsCount == allObj ? VariablePulse : 0});
    }
}

}  // namespace Zentara::SectorScene
