/*
 * Opens pages, apps and the mail program for the buttons, with addresses taken from Links().
 * Social profiles go through OpenAppOrPage, which tries the app's own link before the web page.
 * Store pages go through OpenStorePage, where a failure is only logged. The other buttons call
 * OpenUrl directly, so what it throws reaches their caller.
 */
#include "core/shell/social.h"

#include "core/settings/outgoing_links.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/net/url.h"

namespace Zentara {
namespace {

bool TryToOpen(const std::string& url) try {
    OpenUrl(url);
    return true;
} catch (const std::exception& error) {
    Log(error.what());
    return false;
}

// A failed app link, for example where no app handles its scheme, leads on to the web page. That
// second OpenUrl is not caught here.
void OpenAppOrPage(const std::string& appLink, const std::string& webPage) {
    if (!TryToOpen(appLink)) OpenUrl(webPage);
}

void OpenStorePage(const std::string& id) {
    TryToOpen("market://details?id=" + id);
}

}  // namespace

void Social::clickInstagramButton() {
    OpenAppOrPage("instagram://user?username=" + Links().handle, Links().instagramPage);
}

void Social::clickFacebookButton() {
    OpenAppOrPage("fb://page/" + Links().facebookPageId, Links().facebookPage);
}

void Social::clickTwitterButton() {
    OpenAppOrPage("twitter://user?screen_name=" + Links().handle, Links().twitterPage);
}

void Social::clickWebsiteButton() {
    OpenUrl(Links().website);
}

void Social::clickPatreonButton() {
    OpenUrl(Links().membershipPage);
}

void Social::clickPrivacyButton() {
    OpenUrl(Links().privacyPage);
}

void Social::clickDiscordButton() {
    OpenUrl(Links().communityInvite);
}

void Social::clickZentaraButton() {
    OpenStorePage(Links().storeId);
}

void Social::clickPolestraButton() {
    OpenStorePage(Links().starMapStoreId);
}

void Social::clickZentaraVantorButton() {
    OpenStorePage(Links().fullEditionStoreId);
}

void Social::clickVeiloraButton() {
    OpenStorePage(Links().wallpaperStoreId);
}

void Social::clickOLDZentaraButton() {
    OpenStorePage(Links().olderEditionStoreId);
}

void Social::EmailUs(const std::string& value) {
    const std::string body =
        "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " + Device().model +
        "\n\nOS: " + Device().operatingSystem + "\n\n________";
    // Subject and body are escaped separately, after the body is complete: a bare "&" or line
    // break in either would otherwise cut the field short.
    OpenUrl("mailto:" + Links().email + "?subject=" + MyEscapeURL(value) + "&body=" + MyEscapeURL(body));
}

std::string Social::MyEscapeURL(const std::string& url) {
    return EscapeFormText(url);
}

}  // namespace Zentara
