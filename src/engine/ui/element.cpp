/*
 * Looks an element's rectangle up once and keeps it, and lets a group multiply opacity and veto
 * touches.
 */
#include "engine/ui/element.h"

#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform& Element::GetRect() const {
    if (!rect_) rect_ = &RectOf(Owner());
    return *rect_;
}

void CanvasGroup::Adjust(Appearance& appearance) const {
    appearance.alpha *= alpha;
    appearance.touchable &= blocksTouches;
    appearance.interactable &= interactable;
}

}  // namespace Engine
