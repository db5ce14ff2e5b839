/*
 * Builds the close-up of the found structure. View3D resets the two starfields, spawns the member
 * stars if the record has some, and shapes the fields from the first usable picture or, failing
 * that, from the kind of structure. A move of the slider or a new centre respawns the members
 * through CreateCustomStars, which works from currentObj, displacement and the mode. The stars and
 * labels it makes are also listed in Scene1Globals, and DestroyNames destroys the old ones before
 * each respawn.
 */
#include "galaxy/spawners/floating_spawner_cluster.h"

#include "engine/space/billboard.h"
#include "engine/space/floating_scaler.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

// The modes are separate tests, not nested ones: a member with a radius but no name shows in
// KnownRadius and All, yet not in Named. HideSlider shows nothing.
bool IsShownIn(int mode, const ChildrenInfo& member) {
    if (mode == MemberMode::KnownRadius) return member.RADIUS > 0;
    return mode == MemberMode::Named ? !member.NAME.empty() : mode == MemberMode::All;
}

bool ShowsAny(int mode, const RecordList<ChildrenInfo>& members) {
    return std::any_of(members.begin(), members.end(), [mode](const auto& member) { return IsShownIn(mode, *member); });
}

// The narrowest mode that shows any member.
int OpeningMode(const RecordList<ChildrenInfo>& members) {
    // Members with names but no radii open in Named. All is the fallback and isn't tested, so an
    // empty list gives it too.
    for (const int mode : {MemberMode::KnownRadius, MemberMode::Named}) {
        if (ShowsAny(mode, members)) return mode;
    }
    return MemberMode::All;
}

float StarSize(const ChildrenInfo& member, bool inOpenCluster) {
    // A nameless star has a fixed size, whatever its radius. A named one with radius 3 gets 3 / 60
    // = 0.05; with no known radius, an open cluster's star gets a random 0.033 to 0.042 and others
    // 0.09.
    if (member.NAME.empty()) return inOpenCluster ? 0.01f : 0.08f;
    if (member.RADIUS > 0) return member.RADIUS / 60;
    return inOpenCluster ? Random().Range(2.0f, 2.5f) / 60 : 0.09f;
}

void ShapeNebula(NebulaStarfield& nebula, const ImgInfo& picture, const GalacticObject& structure) {
    const Sprite main =
        Scene1GlobalsCommon::GetMainSprite(structure.IMG, Scene1GlobalsCommon::GetAtlas(structure.TYPE, {"RW"}));
    nebula.sourceTexture = main ? main : Scene1Globals::Instance().defaultDwarfGalaxySprite;
    nebula.starCount = picture.NI_STARCOUNT;
    nebula.samples = picture.NI_SAMPLES;
    nebula.size = picture.NI_SIZE;
    nebula.horizontalBrightness = picture.NI_HZBRI;
    nebula.horizontalPower = picture.NI_HZPOW;
    nebula.starRadiusMin = picture.NI_RADMIN;
    nebula.starRadiusMax = picture.NI_RADMAX;
}

void ShapeStars(EllipticalStarfield& stars, int count, float radius, float bias, Vec2 starRadii,
                std::string_view gradient) {
    stars.starCount = count;
    stars.radius = radius;
    stars.offset = 0;
    stars.bias = bias;
    stars.starRadiusMin = starRadii.x;
    stars.starRadiusMax = starRadii.y;
    stars.starColors = Scene1Globals::CreateGradient(gradient);
}

}  // namespace

void FloatingSpawnerCluster::View3D() {
    displacement = Vec3(0);
    Owner().SetActive(true);
    // Nothing of the last close-up's shape may stay.
    Owner().localScale = Vec3(1);
    ellipticalScript->symmetry = 1;
    // A field that the shaping below doesn't fill stays empty instead of keeping the last
    // structure's stars.
    ellipticalScript->starCount = nebulaScript->starCount = 0;
    // Comes before ShowMembers, which shows the slider again; a structure without members leaves
    // it hidden.
    SliderValues(MemberMode::HideSlider);
    // The last close-up may have ended in a narrower mode, in which SliderValues switches this
    // field off.
    ellipticalScript->SetEnabled(true);
    if (Scene1GlobalsCommon::foundObj) {
        currentObj = Scene1GlobalsCommon::foundObj;
        if (!currentObj->CI.empty()) ShowMembers();
        if (!ShapeFromPictures()) ShapeByKind();
    }
    ellipticalScript->MarkDirty();
    nebulaScript->MarkDirty();
}

void FloatingSpawnerCluster::ShowMembers() {
    const int mode = OpeningMode(currentObj->CI);
    const std::vector<Toggle*> positions = ClusterSlider->FindAll<Toggle>();
    // A missing toggle makes at() throw here, so the plain index in the next step stays in range.
    for (int i = 0; i <= MemberMode::All; ++i) positions.at(i)->interactable = ShowsAny(i, currentObj->CI);
    positions[mode]->SetOnSilently(true);
    SliderValues(mode);
}

bool FloatingSpawnerCluster::ShapeFromPictures() {
    // The first picture with a star count for either field decides, and later ones aren't read. It
    // may fill both fields; a count below 1 leaves that field empty.
    for (const auto& picture : currentObj->IMG) {
        if (picture->NI_STARCOUNT >= 1) ShapeNebula(*nebulaScript, *picture, *currentObj);
        if (picture->EI_STARCOUNT >= 1) {
            ShapeStars(*ellipticalScript, picture->EI_STARCOUNT, picture->EI_RADIUS, picture->EI_BIAS,
                       {picture->EI_RADMIN, picture->EI_RADMAX}, picture->GRADIENT_TYPE);
        }
        if (picture->NI_STARCOUNT >= 1 || picture->EI_STARCOUNT >= 1) return true;
    }
    return false;
}

void FloatingSpawnerCluster::ShapeByKind() {
    const NullableString& morphology = currentObj->GALAXYTYPE;
    const auto radius = static_cast<float>(Random().Range(90, 110));
    // Absent and empty differ here. An absent type, or one with text, takes the galaxy look; only
    // a type that is present but empty goes on to the cluster test, and if that fails too, both
    // fields stay empty.
    if (morphology.IsAbsent() || !morphology.empty()) {
        const int count = Random().Range(1000, 1500);
        ShapeStars(*ellipticalScript, count, radius, Random().Range(0.7f, 0.8f), {0.5f, 2.5f}, "default");
        if (IsDwarfElliptical(*currentObj)) {
            ellipticalScript->symmetry = 0.2f;
            Owner().localScale.z = Scene1Globals::GetScale(*currentObj, CommonGlobals::GalaxyTypes);
        } else if (morphology != "dSph") {
            // A dSph is left out and keeps the symmetry of 1 that View3D has set.
            ellipticalScript->symmetry = Random().Range(0.8f, 1.0f);
        }
    } else if (currentObj->TYPE == StructureType::GlobularCluster) {
        const int count = Random().Range(3000, 4000);
        ShapeStars(*ellipticalScript, count, radius, Random().Range(1.0f, 4.0f), {0.8f, 2.2f}, "defaultgc");
    }
}

void FloatingSpawnerCluster::SliderValues(int value) {
    if (value == MemberMode::HideSlider) return ClusterSlider->SetActive(false);
    if (value < MemberMode::KnownRadius || value > MemberMode::All) return;
    CreateCustomStars(value);
    // The field of generated stars shows only in the widest mode; in the narrower ones the members
    // stand alone.
    ellipticalScript->SetEnabled(value == MemberMode::All);
}

void FloatingSpawnerCluster::CreateCustomStars(int type) {
    if (!currentObj) return;
    // Kept so that CheckDisplacement can rebuild the members in the same mode.
    savedType = type;
    DestroyNames();
    // DestroyNames has just hidden the slider, so this has to follow it.
    ClusterSlider->SetActive(true);
    if (type >= MemberMode::KnownRadius && type <= MemberMode::All)
        SliderTitle->SetText(CommonGlobals::Other(OtherString::ClusterSliderTitles + type));

    const Object& centre = ClusterParent->Owner();
    // With the centre's scale at NormalScale, an offset of 10 becomes 0.7 in an open cluster and
    // 0.01 elsewhere.
    const float metresPerParsec = centre.localScale.x / NormalScale * (IsOpenCluster() ? 7.0f / 100 : 1.0f / 1000);
    for (const auto& member : currentObj->CI) {
        // Subtracting the displacement puts the chosen member at the centre: with a displacement
        // of (1, 2, 0), a member at (3, 2, 0) is offset by (2, 0, 0) before rotation and scaling.
        const Vec3 offset = centre.Rotation() * (member->POSITION - displacement) * metresPerParsec;
        if (IsShownIn(type, *member)) AddStar(ClusterParent->Position() + DVec3(offset), *member);
    }
}

void FloatingSpawnerCluster::AddStar(const FloatingPosition& position, const ChildrenInfo& ci) {
    Object& star = SpawnAt(position).Owner();
    Scene1Globals::CustomStars.push_back(star);
    Color& color = star.Child(0).Get<Billboard>().color;
    // COLOR is stored without its hash sign. If it can't be read, the template's colour stays.
    color = Color::FromHtml("#" + ci.COLOR).value_or(color);
    star.Get<FloatingScaler>().multiplier = StarSize(ci, IsOpenCluster());

    auto& target = star.Get<FloatingTarget>();
    // A star without a name loses its target and gets no label, so it can't be picked.
    if (ci.NAME.empty()) return target.Remove();
    star.name = target.warpName = ci.NAME;
    addStarName(ci.NAME, target);
    CommonGlobals::ObjectTypes.emplace(ci.NAME, PinIcon::Star);
}

void FloatingSpawnerCluster::addStarName(const std::string& systemName, FloatingTarget& target) {
    PinText& label = PinText::Create(CommonGlobals::Instance().TextAboveTemplate, systemName,
                                     *Scene1Globals::Instance().PinHolder, target);
    Scene1Globals::StarPins.push_back(label.Owner());
    onLabelled(label);
}

void FloatingSpawnerCluster::CheckDisplacement() {
    if (!currentObj || !ClusterParent->IsActive()) return;
    const auto& members = currentObj->CI;
    const auto picked = std::find_if(members.begin(), members.end(),
                                     [](const auto& member) { return member->NAME == CurrentObjectName(); });
    // When the current object is no member, the cluster is centred on its own origin again.
    displacement = picked == members.end() ? Vec3(0) : (*picked)->POSITION;
    CreateCustomStars(savedType);
}

void FloatingSpawnerCluster::DestroyNames() {
    DespawnAll();
    CommonGlobals::DestroyObjectsInList(Scene1Globals::StarPins);
    CommonGlobals::DestroyObjectsInList(Scene1Globals::CustomStars);
    ClusterSlider->SetActive(false);
}

}  // namespace Zentara::GalaxyScene::S1
