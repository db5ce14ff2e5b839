#include "system/builder/body_parts.h"

#include "engine/device/screen.h"
#include "engine/scene/events.h"
#include "engine/space/billboard.h"

namespace Zentara::SectorScene::S3 {
namespace {

// The metres that the screen's shorter side spans at the object.
double ScreenSpanAt(const Object& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return 1;
    const double distance = glm::length(PositionInSpace(object) - PositionInSpace(camera->Owner()));
    return std::max(distance, 1.0) * Screen().ShorterSide() / camera->FocalLength();
}

}  // namespace

void ShowAfterVisit::OnCreate() {
    OnEvent("Activate Light").Connect(*this, [this] { part_->SetActive(true); });
}

void FadeInGlare::OnLateFrame() {
    const double radius = Owner().Parent()->Get<FloatingOrbit>().radius.InMetres();
    const auto share = static_cast<float>(radius / ScreenSpanAt(Owner()));
    // A planet that is itself the centre of the view has no orbit to be lost in.
    opacity_ = Owner().Get<Billboard>().color.a = radius > 0 ? InverseLerp(LostInGlare, ClearOfGlare, share) : 1;
    if (label) label->withheld = IsLost();
}

void KeepPairApart::OnFrame() {
    const double magnification = ShownSeparation() / separation;
    for (FloatingOrbit* member : {first.Get(), second.Get()}) {
        // One that has been brought to the centre of the view has left the pair.
        member->magnification = &member->parentPoint->Owner() == &Owner() ? magnification : 1;
    }
}

double KeepPairApart::ShownSeparation() const {
    constexpr double MostOfOuterPair = 0.4;
    const auto* outer = Owner().Get<FloatingOrbit>().parentPoint->Owner().Find<KeepPairApart>();
    const double room = MostOfOuterPair * (outer ? outer->ShownSeparation() : outerSeparation);
    return std::max(separation, std::min(ScreenSpanAt(Owner()) * leastGap, room));
}

}  // namespace Zentara::SectorScene::S3
