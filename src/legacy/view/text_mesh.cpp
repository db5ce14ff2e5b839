/*
 * Keeps a text's label in step with its object, from activation to destruction.
 */
#include "legacy/view/text_mesh.h"

namespace Zentara {

bool TextMesh::Covers(Vec2 screenPoint) const {
    return label->alpha > 0.5f && RectOf(GetText()).ScreenRect().Contains(screenPoint);
}

void TextMesh::OnActivate() {
    Listed::OnActivate();
    label->Owner().SetActive(true);
}

void TextMesh::OnDeactivate() {
    Listed::OnDeactivate();
    // The label may already be gone here, so it is tested first.
    if (label) label->Owner().SetActive(false);
}

void TextMesh::OnDestroy() {
    if (label) label->Owner().Destroy();
}

void TextMesh::OnLateFrame() {
    // Copied every frame, so a changed text reaches the target's name.
    label->currentTarget->warpName = GetText().GetText();
}

}  // namespace Zentara
