/*
 * Sets its part active whenever the "Activate Light" event is raised.
 */
#include "system/builder/body_parts.h"

#include "engine/scene/events.h"

namespace Zentara::SectorScene::S3 {

void ShowAfterVisit::OnCreate() {
    OnEvent("Activate Light").Connect(*this, [this] { part_->SetActive(true); });
}

}  // namespace Zentara::SectorScene::S3
