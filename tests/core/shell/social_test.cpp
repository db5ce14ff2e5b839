/*
 * Checks which addresses the social buttons open, with the device's openUrl replaced by one that
 * records them and throws for app schemes.
 */
#include "core/shell/social.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"

namespace Zentara {

TEST(Social, FallsBackToTheWebAndEscapesTheMail) {
    std::vector<std::string> opened;
    Device().openUrl = [&](const std::string& url) {
        if (url.starts_with("fb:") || url.starts_with("market:")) throw std::runtime_error("no such app");
        opened.push_back(url);
    };
    Social social;
    social.clickFacebookButton();
    social.clickZentaraButton();
    social.EmailUs("a é+&");
    // The handler refers to the local list, so the shared device must let go of it before the test
    // ends.
    Device() = {};
    EXPECT_THAT(opened, testing::ElementsAre(
                            "https://example.org/zentara/facebook",
                            testing::StartsWith("mailto:zentara@example.org?subject=a%20%c3%a9%2b%26&body=Please%20")));
    EXPECT_THAT(opened.at(1), testing::HasSubstr("%0a%0aModel%3a%20Test%20device%0a"));
}

}  // namespace Zentara
