#include "scenes/galaxy/landmarks.h"

#include "core/view/pin_text.h"
#include "engine/scene/clock.h"
#include "engine/space/billboard.h"
#include "engine/space/floating_scaler.h"
#include "galaxy/picking/galaxy_warp_pin.h"
#include "scenes/galaxy/map_sprites.h"
#include "scenes/galaxy/milky_way.h"
#include "scenes/theme/theme.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

using namespace Scenes;

struct LandmarkPlan {
    const char* name;
    float labelAlong;  // from 0 to 1 of its course
    float importance;
};

constexpr LandmarkPlan Landmarks[] = {
    {"Galactic Center", 0, 8},
    {"Perseus Arm", 0.39f, 7},
    {"Scutum-Centaurus Arm", 0.36f, 7},
    {"Carina-Sagittarius Arm", 0.62f, 6},
    {"Outer Arm", 0.3f, 6},
    {"Orion Arm", 0.98f, 6},
    {"Norma Arm", 0.3f, 5},
    {"Galactic Bar", 0.95f, 5},
    {"Monoceros Ring", 0.3f, 2.5f},
    {"Sagittarius Stream", 0.78f, 2.5f},
};

constexpr Color LandmarkInk = Color::Rgb(0xDCE8FF), SunColor = Color::Rgb(0xFFD24A);
constexpr const char* HighlightColor = "#FFB030";
constexpr float HighlightGain = 3;
// In the galaxy's units: the step between the targets of a course, and the room left about the Sun and the centre.
constexpr int TargetStep = 4;
constexpr float Clearance = 6;

// How large the Milky Way looks: 1 as at the start.
float ApparentSize() {
    const Object& milkyWay = GalaxyRoot().Child(GalaxyChild::MilkyWay);
    const Vec3 home = GalaxyWarpPin::CameraHome;
    return milkyWay.Scale().x / NormalScale * glm::length(home) /
           std::max(glm::distance(milkyWay.Position(), home), 0.1f);
}

// Keeps a name label over the target of its object for as long as that is on show.
class LandmarkLabel : public Component {
public:
    // It hides while the galaxy looks smaller than `leastSize`.
    LandmarkLabel(Color color, float importance, float leastSize)
        : color_(color), importance_(importance), leastSize_(leastSize) {}

protected:
    void OnStart() override {
        label_ = CommonGlobals::Instance().CreateObject(Owner().name, *Scene1Globals::Instance().PinHolder,
                                                        Owner().Get<FloatingTarget>(), true, true, color_);
        PutOnPill(*label_->Get<PinText>().title);
    }
    void OnFrame() override { label_->Get<PinText>().importance = ApparentSize() >= leastSize_ ? importance_ : -1; }
    void OnActivate() override { Show(true); }
    void OnDeactivate() override { Show(false); }

private:
    void Show(bool shown) {
        if (label_) label_->SetActive(shown);
    }

    Color color_;
    float importance_, leastSize_;
    Ref<Object> label_;
};

// Lets the ring of its object swell and fade, over and over.
class Ripple : public Component {
protected:
    void OnFrame() override {
        constexpr float PeriodSeconds = 1.8f;
        const auto phase = static_cast<float>(std::fmod(Time().time / PeriodSeconds, 1));
        auto& ring = Owner().Get<Billboard>();
        ring.size = Lerp(0.9f, 2.3f, phase);
        ring.color.a = (1 - phase) * SmoothStep(phase * 6);
        // The marker must not hide a small galaxy.
        Owner().FindInParents<FloatingScaler>()->multiplier = std::clamp(1.5f * ApparentSize(), 0.35f, 1.0f);
    }
};

// Shows every target's name, and the title, in the user's language.
class TranslatedNames : public Component {
public:
    Ref<LanguagesS1> languages;
    Ref<Text> infoTitle;
    // The scene's own names. They are fixed labels, so they need not wait for the catalogue.
    std::map<std::string, Ref<Text>> names;

protected:
    void OnLateFrame() override {
        for (FloatingTarget* target : FloatingTarget::Instances()) target->warpName = Shown(target->Owner().name);
        // The info panel may have put an article's title in the place of a structure's name.
        Text& title = *CommonGlobals::Instance().TitleText;
        const std::string& name = CurrentObjectName();
        if (names.contains(name) || title.GetText() == name || title.GetText() == shownTitle_)
            title.SetText(shownTitle_ = Shown(name));
        infoTitle->SetText(Shown(name));
    }
    int FrameOrder() const override { return -1; }

private:
    const std::string& Shown(const std::string& name) const {
        const auto found = names.find(name);
        return found != names.end() ? found->second->GetText() : languages->ShownName(name);
    }

    std::string shownTitle_;
};

Object& AddTarget(Object& parent, const std::string& name, Vec3 position) {
    Object& object = parent.AddChild(name);
    object.SetPosition(position);
    auto& target = object.Add<FloatingTarget>();
    target.warpName = name;
    target.warpDistance = Length::Metres(0.4);
    return object;
}

TouchSpiralCommon& AddLandmark(Object& milkyWay, const LandmarkPlan& plan, const LandmarkLabeller& label) {
    Object& part = *milkyWay.Find(plan.name);
    auto& touch = part.AddChild("Touch").Add<TouchSpiralCommon>();
    touch.spiralScript = part.Get<RandomStarfield>();
    if (const Object* halo = part.Find("Halo")) touch.spiralSecondScript = halo->Get<RandomStarfield>();
    CommonGlobals::ObjectTypes.emplace(plan.name, PinIcon::Galaxy);

    const auto add = [&](Vec3 point) -> Object& {
        return AddTarget(touch.Owner(), plan.name, Vec3(milkyWay.Matrix() * Vec4(point, 1)));
    };
    const std::vector<Vec3> course = CourseOf(plan.name);
    label(add(course.at(static_cast<std::size_t>(plan.labelAlong * static_cast<float>(course.size() - 1)))),
          plan.importance);
    // A stream is too faint to be what a tap on the disk behind it means.
    if (touch.spiralSecondScript) return touch;
    for (std::size_t i = 0; i < course.size(); i += TargetStep) {
        if (glm::length(course[i]) > Clearance && glm::distance(course[i], SunInGalaxy) > Clearance) add(course[i]);
    }
    return touch;
}

Billboard& AddMarkerPart(Object& look, MapSymbol symbol, float size) {
    auto& part = look.AddChild("Part").Add<Billboard>();
    part.sprite = SymbolSprite(symbol);
    part.color = SunColor;
    part.size = size;
    part.queue = RenderQueue::Markers;
    part.layer = look.ChildCount();
    return part;
}

Object& AddSunMarker(Object& milkyWay) {
    Object& marker = AddTarget(*milkyWay.Find(KnownName::OrionArm)->Find("Touch"), KnownName::SunMarker,
                               Vec3(milkyWay.Matrix() * Vec4(SunInGalaxy, 1)));
    marker.Add<LandmarkLabel>(SunColor, 9, 0);
    Object& look = marker.AddChild("Look");
    look.Add<FloatingScaler>().angularSize = 0.028;
    // A patch of shade sets it off from the arm.
    AddMarkerPart(look, MapSymbol::Sun, 3).color = Colors::Black.WithAlpha(0.8f);
    AddMarkerPart(look, MapSymbol::Sun, 1).whiteCore = 0.7f;
    AddMarkerPart(look, MapSymbol::Ring, 0.85f);
    AddMarkerPart(look, MapSymbol::Ring, 1).Owner().Add<Ripple>();
    return marker;
}

}  // namespace

void PutOnPill(Text& text) {
    text.SetStyle({.size = 14, .maxLines = 1, .padding = Insets::Symmetric(8, 2)});
    Object& label = *text.Owner().Parent();
    Object& pill = Theme::AddRow(label, "Pill", {});
    RectOf(pill).Place(Placement::Hug(Anchor::Bottom, {0, -14}));
    Image& ground = pill.Add<Image>();
    ground.color = Color::Rgb(0x060912, 0.62f);
    ground.box.radius = FullyRound;
    text.Owner().SetParent(pill);
}

void AddLandmarkTargets(Object& milkyWay, Scene1GlobalsCommon& common, const LandmarkLabeller& label) {
    for (const LandmarkPlan& plan : Landmarks) common.SelectableMW.emplace_back(AddLandmark(milkyWay, plan, label));
}

void AddLandmarks(Object& milkyWay, Scene1GlobalsCommon& common, Scene1Globals& globals) {
    AddLandmarkTargets(milkyWay, common, [](Object& target, float importance) {
        target.Add<LandmarkLabel>(LandmarkInk, importance, 0.6f);
    });
    globals.SunLocation = AddSunMarker(milkyWay);
}

void HighlightLandmark(const Object* picked) {
    Scene1GlobalsCommon& common = Scene1GlobalsCommon::Instance();
    common.DeselectAllMilkyWay();
    TouchSpiralCommon* lit = picked ? picked->FindInParents<TouchSpiralCommon>() : nullptr;
    if (lit) lit->selectSpiralStructure(HighlightColor);
    for (const auto& part : common.SelectableMW) {
        // A stream's stars are few and faint.
        const float gain = part.Get() != lit ? 1 : part->spiralSecondScript ? 3 * HighlightGain : HighlightGain;
        for (const auto& field : {part->spiralScript, part->spiralSecondScript}) {
            if (field) field->color.a = gain;
        }
    }
    // The disk steps back, so that the lit stars stand out against it.
    common.Scene1Parent->Child(GalaxyChild::MilkyWay).Get<GalaxyDisk>().brightness = lit ? 0.6f : 1;
}

void AddTranslatedNames(Object& root, LanguagesS1& languages, Text& infoTitle) {
    auto& translator = root.AddChild("Names").Add<TranslatedNames>();
    translator.languages = languages;
    translator.infoTitle = infoTitle;
    const auto add = [&](const char* name, const char* text) {
        Object& holder = translator.Owner().AddChild(text);
        holder.SetActive(false);
        translator.names[name] = Theme::SetLabel(holder, text);
    };
    for (const LandmarkPlan& plan : Landmarks) add(plan.name, plan.name);
    for (const char* name : {KnownName::MilkyWayTitle, KnownName::SolarSystem}) add(name, name);
    add(KnownName::SunMarker, "You are here");
}

}  // namespace Zentara::GalaxyScene::S1
