/*
 * Turns colour roles into colours of the current dark or light scheme and keeps painted colours in
 * step when the scheme changes. Painting stores the address of a colour with its roles in a
 * component on the owner's object. SetDark switches the scheme first and then walks the scene to
 * apply those records again. Colours that follow a toggle use the same records, with a blend
 * between two roles.
 */
#include "scenes/theme/palette.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Zentara::Theme {
namespace {

struct Swatch {
    Role role;
    Color dark, light;
};

constexpr Swatch Both(Role role, Color color) {
    return {role, color, color};
}

// ColorOf dereferences what it finds here without a check for the end, so each Role needs a row;
// the order of the rows does not matter.
constexpr Swatch Swatches[] = {
    Both(Role::None, Colors::Clear),
    {Role::Sheet, Color::Rgb(0x11151F, 0.95f), Color::Rgb(0xF6F8FC)},
    {Role::Card, Color::Rgb(0x1C2230), Color::Rgb(0xFFFFFF)},
    {Role::Surface, Color::Rgb(0xB4C8FF, 0.085f), Color::Rgb(0x1B3566, 0.07f)},
    {Role::Track, Color::Rgb(0xB4C8FF, 0.22f), Color::Rgb(0x1B3566, 0.2f)},
    {Role::Outline, Color::Rgb(0xB4C8FF, 0.13f), Color::Rgb(0x1B3566, 0.13f)},
    {Role::Ink, Color::Rgb(0xF1F4FA), Color::Rgb(0x141A26)},
    {Role::InkMuted, Color::Rgb(0x9AA6BD), Color::Rgb(0x5A667C)},
    {Role::Accent, Color::Rgb(0x6CC4FF), Color::Rgb(0x0B68CB)},
    {Role::AccentSoft, Color::Rgb(0x6CC4FF, 0.17f), Color::Rgb(0x0B68CB, 0.12f)},
    {Role::OnAccent, Color::Rgb(0x05192B), Color::Rgb(0xFFFFFF)},
    {Role::Positive, Color::Rgb(0x5BE3A4), Color::Rgb(0x0B8050)},
    {Role::Warning, Color::Rgb(0xFFC163), Color::Rgb(0xA85F00)},
    {Role::Press, Color::Rgb(0xFFFFFF, 0.12f), Color::Rgb(0x1B3566, 0.12f)},
    Both(Role::Scrim, Color::Rgb(0x000000, 0.55f)),
    // Nearly opaque, so that no body behind a control reads as part of it; over the black sky it is still a dark blue.
    Both(Role::Glass, Color::Rgb(0x121723, 0.97f)),
    Both(Role::GlassOutline, Color::Rgb(0xB4C8FF, 0.18f)),
    Both(Role::SkyInk, Color::Rgb(0xF1F4FA)),
    Both(Role::SkyInkMuted, Color::Rgb(0xB3BED3)),
    Both(Role::SkyAccent, Color::Rgb(0x6CC4FF)),
    Both(Role::Guide, Color::Rgb(0xFFB84D)),
    Both(Role::OnGuide, Color::Rgb(0x241600)),
};

bool darkScheme = true;

// Weighted by opacity, so that a colour fades in from nothing without passing through grey.
Color Mix(Color from, Color to, float share) {
    if (share <= 0 || share >= 1) return share <= 0 ? from : to;
    const float alpha = Lerp(from.a, to.a, share);
    // From alpha 0 to alpha 0.12 at share 0.5, alpha is 0.06 and the weight 0.12 * 0.5 / 0.06 = 1:
    // the full target colour at half its opacity. Two transparent ends give alpha 0, where the
    // weight 0 avoids a division by zero.
    return Lerp(from, to, alpha > 0 ? to.a * share / alpha : 0).WithAlpha(alpha);
}

// The colours of one object that have a role.
class Tints : public Component {
public:
    struct Tint {
        Ref<Component> owner;
        Color* color;
        Role off = Role::None, on = Role::None;
        float blend = 0;
        Color applied{};

        void Apply() { *color = applied = Mix(ColorOf(off), ColorOf(on), blend); }
    };

    static Tint& Of(Component& owner, Color& color) {
        Tints* tints = owner.Owner().Find<Tints>();
        auto& all = (tints ? *tints : owner.Owner().Add<Tints>()).tints_;
        // Records of destroyed owners go before the search, as their addresses may since have been
        // reused for another colour.
        std::erase_if(all, [](const Tint& tint) { return !tint.owner; });
        const auto found = std::ranges::find(all, &color, &Tint::color);
        return found != all.end() ? *found : all.emplace_back(Tint{owner, &color});
    }

    // A colour that no longer equals what was last applied was set by other code and is skipped.
    // The owner is checked first, because the pointer dangles once it is gone.
    void Recolor() {
        for (Tint& tint : tints_)
            if (tint.owner && *tint.color == tint.applied) tint.Apply();
    }

private:
    std::vector<Tint> tints_;
};

void SetTint(Component& owner, Color& color, Role off, Role on, float blend) {
    Tints::Tint& tint = Tints::Of(owner, color);
    // Replaces the whole record, so painting a colour again takes it back even if other code had
    // changed it.
    tint = {owner, &color, off, on, blend};
    tint.Apply();
}

}  // namespace

Color ColorOf(Role role) {
    const Swatch& swatch = *std::ranges::find(Swatches, role, &Swatch::role);
    return darkScheme ? swatch.dark : swatch.light;
}

bool IsDark() {
    return darkScheme;
}

void SetDark(bool dark) {
    darkScheme = dark;
    for (Tints* tints : World::Get().Root().FindAll<Tints>()) tints->Recolor();
}

void Paint(Component& owner, Color& color, Role role) {
    SetTint(owner, color, role, role, 0);
}

void PaintByToggle(Toggle& toggle, Component& owner, Color& color, Role off, Role on) {
    SetTint(owner, color, off, on, toggle.IsOn());
    // The handler holds references to the owner and the colour, so both must live as long as it
    // can be called.
    toggle.onBlend.Connect(owner, [&owner, &color, off, on](float blend) { SetTint(owner, color, off, on, blend); });
}

}  // namespace Zentara::Theme
