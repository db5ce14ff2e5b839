/*
 * Builds the small labels that float over the sky or stand in a system summary. AddShell's globals
 * keep all three functions as templates, so each call must yield a fresh object under the parent
 * it is given.
 */
#include "scenes/shared/label_templates.h"

#include "core/view/pin_text.h"
#include "scenes/theme/theme.h"

namespace Zentara::Scenes {

using namespace Theme;

Object& AddNameLabel(Object& parent) {
    Object& root = AddArea(parent, "Name", Placement::At(Anchor::TopLeft, {}, {}));
    auto& label = root.Add<PinText>();
    label.rect = RectOf(root);
    label.group = root.Add<CanvasGroup>();
    label.title =
        AddValue(root, "Text", Shadowed({.size = 15, .maxLines = 1, .padding = Insets::Symmetric(Space::Tiny, 0)}),
                 Role::SkyInk);
    RectOf(*label.title).Place(Placement::Hug(Anchor::Bottom, {0, -9}));
    return root;
}

Object& AddSummaryCount(Object& parent) {
    // The count looks for a ScrollView among its ancestors, so the parent must already be in its
    // final place when this runs.
    const bool onSheet = parent.FindInParents<ScrollView>();
    return AddValue(parent, "Count", {.size = 16, .bold = true}, onSheet ? Role::Ink : Role::SkyInk).Owner();
}

Object& AddSummaryIcon(Object& parent) {
    return AddPicture(parent, {}, Vec2{22}).Owner();
}

}  // namespace Zentara::Scenes
