#pragma once

#include "core/records/prelude.h"
#include "engine/scene/component.h"

namespace Zentara {

// The actions of the buttons that lead out of the app.
class Social : public Component {
public:
    void clickInstagramButton();
    void clickFacebookButton();
    void clickTwitterButton();
    void clickWebsiteButton();
    void clickPatreonButton();
    void clickPrivacyButton();
    void clickDiscordButton();
    void clickZentaraButton();
    void clickPolestraButton();
    void clickZentaraVantorButton();
    void clickVeiloraButton();
    void clickOLDZentaraButton();
    // `value` is the subject.
    void EmailUs(const std::string& value);

    static std::string MyEscapeURL(const std::string& url);
};

}  // namespace Zentara
