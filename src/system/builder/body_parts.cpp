#include "system/builder/body_parts.h"

#include "engine/device/screen.h"
#include "engine/scene/events.h"
#include "engine/space/billboard.h"
#include "engine/space/floating_orbit.h"

namespace Zentara::SectorScene::S3 {

void ShowAfterVisit::OnCreate() {
    OnEvent("Activate Light").Connect(*this, [this] { part_->SetActive(true); });
}

void FadeInGlare::OnLateFrame() {
    // The orbit's radius on screen, as shares of its shorter side.
    constexpr float Lost = 0.018f, Clear = 0.04f;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const double distance = glm::length(PositionInSpace(Owner()) - PositionInSpace(camera->Owner()));
    const double radius = Owner().Parent()->Get<FloatingOrbit>().radius.InMetres();
    const double share = radius / std::max(distance, 1.0) * camera->FocalLength() / Screen().ShorterSide();
    // A planet that is itself the centre of the view has no orbit to be lost in.
    Owner().Get<Billboard>().color.a = radius > 0 ? InverseLerp(Lost, Clear, static_cast<float>(share)) : 1;
}

}  // namespace Zentara::SectorScene::S3
