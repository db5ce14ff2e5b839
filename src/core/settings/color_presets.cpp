/*
 * Sets fixed colours on labels and images to show which tab or toggle is chosen. The green and
 * gray operations go through MarkChosen, which also changes the weight of the text and the parent
 * toggle's bounce; the others change a colour and nothing else.
 */
#include "core/settings/color_presets.h"

#include "engine/ui/toggle.h"

namespace Zentara {
namespace {

constexpr Color Green{0.17f, 1, 0.3f};
constexpr Color LightGray{0.83f, 0.83f, 0.83f};

}  // namespace

void ToggleTextColor::Set(bool on) {
    isOn = on;
    Owner().Get<Text>().color = on ? Color::Rgb(0x04E282) : Colors::White;
}

void ChangeTextColor::GreenTextColor() {
    MarkChosen(true);
}

void ChangeTextColor::GrayTextColor() {
    MarkChosen(false);
}

void ChangeTextColor::MarkChosen(bool chosen) {
    text->color = chosen ? Green : LightGray;
    text->SetBold(chosen);
    // The toggle is looked up on the parent, so this component must sit on a direct child of it.
    Owner().Parent()->Get<Toggle>().punchScale = !chosen;
}

void ChangeTextColor::TealTextColor() {
    text->color = {0.717f, 1, 1};
}

void ChangeTextColor::WhiteTextColor() {
    text->color = Colors::White;
}

void ChangeTextColor::SetGreenTextColor() {
    text->color = Green;
}

void ChangeTextColor::SetGreenImage() {
    image->color = Green;
}

void ChangeTextColor::SetBlueImage() {
    image->color = Color::Rgb(0x64EDFF);
}

void ChangeBackgroundColor::GreenTextColor() {
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end. The image coloured next is the one on the own object, not the `image` field.
    ChangeTextColor::GreenTextColor();
    Owner().Get<Image>().color = {0.16f, 0.5f, 0.24f};
}

void ChangeBackgroundColor::GrayTextColor() {
    ChangeTextColor::GrayTextColor();
    Owner().Get<Image>().color = {0.13f, 0.26f, 0.35f};
}

}  // namespace Zentara
