#include "scenes/galaxy/close_ups.h"

#include <numeric>

#include "engine/device/screen.h"
#include "engine/scene/events.h"
#include "engine/space/billboard.h"
#include "engine/space/floating_scaler.h"
#include "scenes/galaxy/galactic_center.h"
#include "scenes/galaxy/landmarks.h"
#include "scenes/galaxy/view_motion.h"
#include "scenes/system/bodies/body_sprites.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

using namespace Scenes;

// A photograph fills the width of the screen; a ball of stars thins out so much that it may reach beyond.
constexpr float CloudScale = 4.1f, GlobularScale = 6;
// At CloudScale, a photograph spans this many times the shorter side of the screen.
constexpr float PhotographSpan = 1.23f;
// Of the centre of a cluster's members, which are laid on their images in the photograph.
constexpr float MembersScale = 0.15f;

// Smaller than CloudScale where the photograph would be shown larger than it was taken, and so blurred.
float PhotographScale(const Sprite& photograph) {
    const float shown = PhotographSpan * Screen().ShorterSide();
    return CloudScale * std::min(1.0f, std::max(photograph.Size().x, photograph.Size().y) / shown);
}

// Evens the sizes of a cluster's stars out, so that the smallest shows and the largest leaves room for the rest.
class MemberGlow : public Component {
protected:
    void OnStart() override {
        Owner().Child(0).Get<Billboard>().size =
            static_cast<float>(std::sqrt(0.15 / Owner().Get<FloatingScaler>().multiplier));
    }
};

Object& AddMemberTemplate(Object& parent) {
    Object& member = parent.AddChild("Member");
    member.Add<FloatingObject>();
    member.Add<FloatingTarget>().warpDistance = Length::Metres(0.1);
    member.Add<FloatingScaler>().angularSize = 0.75;
    member.Add<MemberGlow>();
    auto& star = member.AddChild("Star").Add<Billboard>();
    star.sprite = NamedBodySprite("Billboard1");
    star.whiteCore = 1;
    star.queue = RenderQueue::Markers;
    return member;
}

Object& AddCloseUp(Object& galaxyRoot, Object& turntable, std::string name, Quat pose) {
    Object& closeUp = galaxyRoot.AddChild(std::move(name));
    closeUp.localScale = Vec3(CloseUpScale);
    closeUp.SetActive(false);
    auto& motion = closeUp.Add<CloseUpMotion>();
    motion.pose = pose;
    motion.turntable = turntable;
    return closeUp;
}

// The catalogue knows only the brightest few of an open cluster's stars. These specks suggest the rest.
EllipticalStarfield& AddFaintMembers(Object& parent) {
    auto& faint = parent.AddChild("Faint members").Add<EllipticalStarfield>();
    faint.radius = 170;
    faint.bias = 0.3f;
    faint.starCount = 650;
    faint.starRadiusMin = 0.5f;
    faint.starRadiusMax = 1.5f;
    faint.starRadiusBias = 3;
    faint.starColors = {{{0, Color::Rgb(0xFFC890)}, {0.35f, Color::Rgb(0xF0F0FF)}, {1, Color::Rgb(0x88B0FF)}}};
    faint.brightness = 1.5f;
    faint.haze = 0.11f;
    faint.hazeColor = Color::Rgb(0x5080FF);
    return faint;
}

// Stars that a photograph burnt into its white heart: where they are in it, from -1 to 1, and how bright.
struct HeartStars {
    const char* structure;
    std::vector<Vec3> stars;
};
// The Trapezium, and the brightest star south-east of it.
const HeartStars PhotographedHearts[] = {
    {"Orion Nebula",
     {{-0.107f, -0.1f, 1},
      {-0.102f, -0.0957f, 0.55f},
      {-0.104f, -0.0923f, 0.3f},
      {-0.112f, -0.0966f, 0.5f},
      {-0.153f, -0.145f, 0.9f}}},
};

std::vector<Vec3> HeartStarsOf(const std::string& structure) {
    for (const HeartStars& heart : PhotographedHearts)
        if (structure == heart.structure) return heart.stars;
    return {};
}

// What the record does not say of the look of the structure on show.
void Dress(FloatingSpawnerCluster& spawner, EllipticalStarfield& faint) {
    const GalacticObject& structure = *spawner.currentObj;
    const bool photographed = spawner.nebulaScript->starCount > 0;
    const bool globular = structure.TYPE == StructureType::GlobularCluster;
    const bool open = structure.TYPE == StructureType::OpenCluster;

    EllipticalStarfield& stars = *spawner.ellipticalScript;
    // Each has stars of its own, and the same at every visit.
    stars.seed = faint.seed = std::accumulate(structure.NAME.begin(), structure.NAME.end(), 0,
                                              [](int seed, char letter) { return (seed * 31 + letter) % 1000003; });
    // A photograph shown smaller takes its members with it.
    const float shrink = photographed ? PhotographScale(spawner.nebulaScript->sourceTexture) / CloudScale : 1;
    stars.Owner().localScale = Vec3(globular ? GlobularScale : CloudScale * shrink);
    Object& members = spawner.ClusterParent->Owner();
    if (members.localScale.x != MembersScale * shrink) {
        members.localScale = Vec3(MembersScale * shrink);
        if (!structure.CI.empty()) spawner.CreateCustomStars(spawner.savedType);
    }
    // Unresolved stars glow in a crowd, unless a photograph already shows them.
    stars.haze = photographed || open ? 0 : globular ? std::min(0.3f * stars.bias, 0.8f) : 0.3f;
    stars.brightness = photographed ? 1 : 1.35f;
    faint.SetEnabled(open && !photographed);
    spawner.nebulaScript->heartStars = HeartStarsOf(structure.NAME);
    faint.MarkDirty();
}

FloatingSpawnerCluster& AddClusterSpawner(Object& closeUp) {
    auto& spawner = closeUp.AddChild("Cloud").Add<FloatingSpawnerCluster>();
    spawner.templates = {AddMemberTemplate};
    spawner.onLabelled.Connect([](PinText& label) { PutOnPill(*label.title); });
    Object& fields = spawner.Owner().AddChild("Starfields");
    spawner.nebulaScript = fields.Add<NebulaStarfield>();
    spawner.ellipticalScript = fields.Add<EllipticalStarfield>();
    spawner.ellipticalScript->starRadiusBias = 4;
    spawner.ellipticalScript->hazeColor = Color::Rgb(0xFFD49A);
    spawner.ClusterParent = closeUp.AddChild("Centre").Add<FloatingPoint>();
    spawner.ClusterParent->Owner().localScale = Vec3(MembersScale);
    OnEvent("Recreate cluster with displacement").Connect(spawner, &FloatingSpawnerCluster::CheckDisplacement);
    OnEvent("View3D").Connect(spawner, [&spawner, &faint = AddFaintMembers(fields)] {
        spawner.View3D();
        if (spawner.currentObj) Dress(spawner, faint);
    });
    return spawner;
}

}  // namespace

FloatingSpawnerCluster& AddCloseUps(Object& galaxyRoot, Object& turntable, Scene1& controller) {
    AddGalacticCenter(
        AddCloseUp(galaxyRoot, turntable, "Galactic Center close-up", Euler(0, 0, 18) * Euler(-13, 0, 0)));
    // A nebula's photograph faces the camera.
    Object& cluster = AddCloseUp(galaxyRoot, turntable, "Cluster close-up", Euler(-90, 0, 0));
    controller.clusterRoot = cluster.Add<FloatingRoot>();
    controller.clusterRoot->SetEnabled(false);
    OnEvent("View3D").Connect(controller, &Scene1::View3D);
    return AddClusterSpawner(cluster);
}

}  // namespace Zentara::GalaxyScene::S1
