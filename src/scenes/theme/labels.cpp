/*
 * Builds the small parts that show something: labels, pictures, icons, spinners and progress bars.
 * The label builders all end in SetLabel, which also decides whether a text is marked for
 * translation, and AddIcon is AddPicture with a glyph and a colour role. CaptionOf and IconOf find
 * such parts again in a finished widget, by type and by name.
 */
#include "scenes/theme/labels.h"

namespace Zentara::Theme {

Caption Dynamic(std::string text) {
    Caption caption(std::move(text));
    caption.fixed = false;
    return caption;
}

Text& SetLabel(Object& object, const Caption& caption, const TextStyle& style, Role role) {
    RectOf(object);
    Text& label = object.Add<Text>();
    label.SetStyle(style);
    label.SetText(caption.text);
    Paint(label, role);
    // An empty caption is not marked even if it counts as fixed, since it holds nothing to
    // translate. Code that fills such a label later gets an unmarked one, just as with AddValue.
    if (caption.fixed && !caption.text.empty()) object.Add<FixedText>();
    return label;
}

Text& AddLabel(Object& parent, const Caption& caption, const TextStyle& style, Role role) {
    return SetLabel(parent.AddChild("Text"), caption, style, role);
}

Text& AddValue(Object& parent, std::string name, const TextStyle& style, Role role) {
    return SetLabel(parent.AddChild(std::move(name)), Dynamic(), style, role);
}

Text& AddHeading(Object& parent, const Caption& caption) {
    TextStyle style = Type::Heading;
    style.padding.top = Space::Medium;
    return AddLabel(parent, caption, style, Role::Accent);
}

Image& AddPicture(Object& parent, Sprite sprite, Vec2 size) {
    Object& object = parent.AddChild("Image");
    RectOf(object).Place(Placement::At(Anchor::Center, {}, size));
    Image& image = object.Add<Image>();
    image.sprite = std::move(sprite);
    image.spriteOnly = true;
    return image;
}

// An empty name still makes the object, only with an empty sprite, so the positions of the
// siblings do not depend on whether there is an icon.
Image& AddIcon(Object& parent, std::string_view icon, Role role, float size) {
    Image& image = AddPicture(parent, icon.empty() ? Sprite{} : Sprite::Icon(icon), Vec2{size});
    Paint(image, role);
    return image;
}

Spinner& AddSpinner(Object& parent, float size, Role role) {
    Spinner& spinner = parent.AddChild("Spinner").Add<Spinner>();
    spinner.GetRect().Place(Placement::At(Anchor::Center, {}, Vec2{size}));
    Paint(spinner, role);
    return spinner;
}

ProgressBar& AddProgressBar(Object& parent, Role role) {
    constexpr float Thickness = 6;
    ProgressBar& bar = parent.AddChild("Progress").Add<ProgressBar>();
    bar.GetRect().Place({Anchor::Left, Anchor::Right, Anchor::Center, {}, {0, Thickness}});
    Paint(bar, role);
    return bar;
}

// With several labels in a widget the order of building matters: a list row gives its title
// because that is added before the detail.
Text& CaptionOf(const Component& widget) {
    return *Ref<Text>(widget.Owner().FindInChildren<Text>());
}

// Goes by the name that AddPicture gives, so renaming that object hides it from this search.
Image& IconOf(const Component& widget) {
    return Ref<Object>(widget.Owner().Find("Image"))->Get<Image>();
}

}  // namespace Zentara::Theme
