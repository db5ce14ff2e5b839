/*
 * Keeps one sector on show: it fetches the sector's records unless they are the stored ones, then
 * spawns an object with icons, and a name where wanted, for each system. Control runs from
 * CheckSector, directly or through AfterSectorRequest, into CreateSector, which tears down the old
 * view before it builds the new one. The index in Scene3Globals follows the user's typing and
 * stepping, while stored_ names the sector whose records are saved, so the two may differ until a
 * request ends or is cancelled. centre_ has a value just while a view is on show, which implies
 * that stored_ has one too.
 */
#include "system/sector/floating_spawner_sector.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/view/pin_text.h"
#include "engine/base/strings.h"
#include "engine/scene/events.h"
#include "engine/space/billboard.h"
#include "engine/space/floating_scaler.h"
#include "engine/store/saves.h"
#include "system/controller/packed_systems.h"
#include "system/scene3_globals.h"
#include "system/sector/scene2_globals_common.h"
#include "system/visuals/small_behaviours.h"

namespace Zentara::SectorScene::S3 {
namespace {

// The farthest that an extra icon is moved along an axis: a tenth of a parsec at this view's 5e11
// metres per parsec.
constexpr float ExtraIconMetres = 5e10f;

Sprite SpriteOf(const std::string& key) {
    const Scene3Globals& globals = Scene3Globals::Instance();
    if (key == "UKN") return globals.UnknownStarSprite;
    if (key == "Black Hole") return globals.BlackHoleSprite;
    if (key == "Magnetar") return globals.MagnetarSprite;
    if (key == "Pulsar") return globals.PulsarSprite;
    return key == "L/T/Y" ? globals.LdwarfStarSprite : globals.DefaultStarSprite;
}

// Luminous kinds are drawn larger, as they would look in the sky.
float ProminenceOf(const std::string& key) {
    static const std::map<std::string, float> sizes = {{"L/T/Y", 0.55f}, {"D", 0.6f}, {"UKN", 0.7f}, {"M", 0.8f},
                                                       {"K", 1.1f},      {"G", 1.3f}, {"F", 1.4f}};
    const auto size = sizes.find(key);
    // Keys outside the table, the remnants among them, get 1.6, which is larger than any size in
    // it.
    return size == sizes.end() ? 1.6f : size->second;
}

void Dress(Billboard& billboard, const SystemIcon& icon) {
    billboard.sprite = SpriteOf(icon.key);
    billboard.color = icon.color;
    billboard.size = ProminenceOf(icon.key);
}

bool IsCurrentObject(const Systems& system) {
    return system.NAME == CommonGlobals::Instance().InfoPanelCurrentObject->GetText();
}

// Which name stays where two would overlap: the centre's, the Sun's, then by proper names, bright stars and rich
// systems.
float LabelImportance(const Systems& system) {
    if (IsCurrentObject(system)) return 100;
    if (system.NAME == SolarSystemName) return 99;
    const bool numbered = system.NAME.find_first_of("0123456789") != std::string::npos;
    float brightest = 0;
    for (const SystemIcon& icon : IconsOf(system)) brightest = std::max(brightest, ProminenceOf(icon.key));
    // Capping both counts at 3 keeps this sum below the two fixed ranks: at most 10 + 20 * 1.6 + 6
    // = 48, against 99 and 100. An unnumbered system with one M star and no planets gets 10 + 16 +
    // 1 = 27.
    const int bodies =
        std::min(system.SYSTEMSUMMARY.ValueOr("Star"), 3) + std::min(system.SYSTEMSUMMARY.ValueOr("Planet"), 3);
    return (numbered ? 0.0f : 10.0f) + 20 * brightest + static_cast<float>(bodies);
}

}  // namespace

void FloatingSpawnerSector::CheckSector() {
    request_.Stop();
    const SectorIndex sector = Scene3Globals::Sector();
    // An empty stored_ equals no index, so the first call goes on to a request.
    if (stored_ == sector) return CreateSector();
    onRequested();
    // The sector is captured by value because the user can change the shared index while the
    // request runs.
    const auto done = [this, sector](bool succeeded) { AfterSectorRequest(sector, succeeded); };
    request_ = StartTask(Scene2GlobalsCommon::GETSystemsInSector(SectorUri(sector.x, sector.y, sector.z), done));
}

void FloatingSpawnerSector::AfterSectorRequest(SectorIndex sector, bool succeeded) {
    if (!succeeded) UsePackedSector(sector);
    // Set after a failure too, so another CheckSector for this sector rebuilds from the saved
    // records instead of asking again.
    stored_ = sector;
    Scene3Globals::SetSector(sector);
    CreateSector();
}

void FloatingSpawnerSector::CancelMove() {
    request_.Stop();
    // With no view on show there is no sector to go back to, and the index stays as the user left
    // it.
    if (centre_) Scene3Globals::SetSector(*stored_);
    ShowIndex();
    onSettled();
}

void FloatingSpawnerSector::Leave() {
    // The order matters: CancelMove needs centre_ to restore the index, and ResetScene empties it.
    // Stopping handOver_ keeps its delayed "Set SC2" from being raised after the user has left.
    CancelMove();
    handOver_.Stop();
    if (centre_) ResetScene();
}

void FloatingSpawnerSector::ShowIndex() {
    for (int axis = 0; axis < 3; ++axis) Field(axis).SetText(std::to_string(Scene3Globals::Sector()[axis]));
    Scene3Globals::Instance().calculateDirections();
}

InputField& FloatingSpawnerSector::Field(int axis) const {
    return *(axis == 0 ? ChangeSectorX : axis == 1 ? ChangeSectorY : ChangeSectorZ);
}

void FloatingSpawnerSector::ReadField(int axis) {
    SectorIndex sector = Scene3Globals::Sector();
    // Text that gives no number keeps the old index, and ShowIndex then writes that over the bad
    // text.
    sector[axis] = ParseInt(Field(axis).GetText()).value_or(sector[axis]);
    Scene3Globals::SetSector(sector);
    ShowIndex();
}

void FloatingSpawnerSector::Step(int axis, int by, bool check) {
    using Limits = std::numeric_limits<int>;
    SectorIndex sector = Scene3Globals::Sector();
    // At the end of the int range the index stays put, since signed overflow is undefined:
    // 2147483647 plus 1 remains 2147483647.
    if (sector[axis] != (by < 0 ? Limits::min() : Limits::max())) sector[axis] += by;
    Scene3Globals::SetSector(sector);
    ShowIndex();
    if (check) CheckSector();
}

void FloatingSpawnerSector::ResetScene() {
    DespawnAll();
    CommonGlobals::DestroyObjectsInList(Scene3Globals::PinTexts);
    centre_.reset();
}

void FloatingSpawnerSector::CreateSector() {
    const RecordList<Systems>& systems = Scene3Globals::Systems = Saves().Load<RecordList<Systems>>("CurrentSector");
    // Copied before ResetScene empties centre_. It is empty on a first build, which therefore
    // raises no onMoved.
    const std::optional<DVec3> before = centre_;
    CheckDisplacement();
    ResetScene();
    for (int i = 0; i < std::ssize(systems); ++i) CreateSystemObject(*systems[i], i);
    // Y and Z change places because the scene's Y is up. Sector (1, 2, 3) starts at (1, 3, 2) *
    // 5e12 metres. Going from sector (0, 0, 0) to (1, 0, 0) with no displacement raises onMoved
    // with (-5e12, 0, 0).
    centre_ = DVec3(stored_->x, stored_->z, stored_->y) * double{SectorParsecs * MetresPerParsec} + DVec3(displacement);
    if (before) onMoved(Vec3(*before - *centre_));
    ShowIndex();
    SectorLabel->SetText(fmt::format("({},{},{})", stored_->x, stored_->y, stored_->z));
    // A rebuild within the second that HideExitButton waits starts that wait afresh.
    handOver_.Stop();
    handOver_ = StartTask(HideExitButton());
    onSettled();
    onBuilt();
}

void FloatingSpawnerSector::CheckDisplacement() {
    const auto& systems = Scene3Globals::Systems;
    const auto centre = std::ranges::find_if(systems, [](const auto& system) { return IsCurrentObject(*system); });
    // Needs the new Systems and stored_. If the named system is not in this sector, the view is
    // centred on the sector's origin.
    displacement = centre == systems.end() ? Vec3(0) : OffsetInSector(**centre, *stored_) * MetresPerParsec;
}

void FloatingSpawnerSector::CreateSystemObject(const Systems& system, int index) {
    // The centred system comes out at zero, exactly on the parent's position.
    const Vec3 offset = OffsetInSector(system, *stored_) * MetresPerParsec - displacement;
    Object& instance = SpawnAt(Scene3Globals::Instance().Scene2Parent->Position() + DVec3(offset), index).Owner();
    auto& target = instance.Get<FloatingTarget>();
    instance.name = target.warpName = system.NAME;

    const std::vector<SystemIcon> icons = IconsOf(system);
    if (!icons.empty()) Dress(instance.Child(0).Get<Billboard>(), icons.front());
    for (std::size_t i = 1; i < icons.size(); ++i) CreateExtraBillboard(instance, icons[i]);
    // The extra icons keep their places about the main one however the view is turned.
    if (icons.size() > 1) instance.Add<LookAtCamera>();

    const int mode = Scene3Globals::showAllStarNames;
    if (mode == StarNames::All || (mode == StarNames::Familiar && IsFamiliarName(system.NAME)))
        addStarName(system, target);
}

void FloatingSpawnerSector::CreateExtraBillboard(Object& instance, const SystemIcon& icon) const {
    Object& copy = instance.AddChild("Extra icon");
    for (int axis = 0; axis < 3; ++axis) copy.localPosition[axis] = Random().Range(-1, 1) * ExtraIconMetres;
    auto& billboard = copy.Add<Billboard>();
    billboard.whiteCore = instance.Child(0).Get<Billboard>().whiteCore;
    Dress(billboard, icon);
    // The scaler sits on the system's object and is aimed at the copy, so each extra icon adds one
    // more scaler there.
    auto& scaler = instance.Add<FloatingScaler>();
    scaler.multiplier = 0.3;
    scaler.range = Length::AU(200);
    scaler.target = copy;
}

void FloatingSpawnerSector::addStarName(const Systems& system, FloatingTarget& target) const {
    PinText& label = PinText::Create(TextAboveTemplate, system.NAME, *PinHolder, target);
    label.importance = LabelImportance(system);
    // Listed here so that ResetScene can destroy the labels, which are created under PinHolder.
    Scene3Globals::PinTexts.emplace_back(label.Owner());
}

Task FloatingSpawnerSector::HideExitButton() {
    co_await Seconds{1};
    ExitSystemButton->Get<Button>().interactable = true;
    ExitSystemButton->SetActive(false);
    RaiseEvent("Set SC2");
}

}  // namespace Zentara::SectorScene::S3
