/*
 * Registers the popup templates under the names that PopupText::CreatePopup is given, such as
 * "Exit" and "SavesUnkept". Each template builds its popup with empty texts.
 */
#include "scenes/shared/popups.h"

#include "core/shell/content_fitter_refresh.h"
#include "core/shell/popup_text.h"
#include "engine/device/device.h"
#include "scenes/theme/theme.h"

namespace Zentara::Scenes {
namespace {

using namespace Theme;

// The refresher sits on the card, while the popup's own root is returned, as a template must give
// the whole popup.
Object& WithRefresher(const Popup& popup) {
    popup.Owner().Child(PopupPart::Card).Add<ContentFitterRefresh>();
    return popup.Owner();
}

Object& AddNotice(Object& parent) {
    return WithRefresher(AddToast(parent, "Custom", Dynamic()));
}

Object& AddExitPrompt(Object& parent) {
    Object& popup =
        WithRefresher(AddDialog(parent, "Exit", {"exit_to_app", Dynamic(), Dynamic(), {Dynamic(), Dynamic()}}));
    // Child 0 is the first of the two buttons, so their order decides which one quits.
    popup.Child(PopupPart::Card).Child(PopupPart::Buttons).Child(0).Get<Button>().onClick.Connect(Quit);
    return popup;
}

// A message with one button, which closes it.
Template Message(const std::string& name, const std::string& icon) {
    // The template runs long after this call, so it holds copies of both strings.
    return [name, icon](Object& parent) -> Object& {
        return WithRefresher(AddDialog(parent, name, {icon, Dynamic(), Dynamic(), {Dynamic()}}));
    };
}

}  // namespace

void AddPopups(Object& root) {
    AddPopupLayer(root).templates = {{"Custom", AddNotice},
                                     {"Exit", AddExitPrompt},
                                     {"NoInternet", Message("NoInternet", "cloud_off")},
                                     {"ServerDown", Message("ServerDown", "cloud_off")},
                                     {"SavesUnkept", Message("SavesUnkept", "sd_card_alert")}};
}

}  // namespace Zentara::Scenes
