/*
 * Fills the settings with groups of links that lead out of the app. AddLinkSection puts one Social
 * component on the body, then gives AddLinks a heading and a table of links for each group. Every
 * link becomes a row that acts as a button, and a click passes that Social to the link's own
 * function.
 */
#include "scenes/shared/link_section.h"

#include "core/shell/social.h"
#include "scenes/theme/theme.h"

namespace Zentara::Scenes {
namespace {

using namespace Theme;

struct Link {
    Caption caption;
    const char* icon;
    // Takes either a member function of Social or a lambda, so a link that needs an argument, such
    // as the subject of a mail, fits the same table.
    std::function<void(Social&)> open;
};

void AddLinks(Object& body, Social& social, const char* heading, const std::vector<Link>& links) {
    AddHeading(body, heading);
    // The heading's text also names the grid, so two groups with the same heading would have grids
    // of the same name.
    Object& grid = AddFlow(body, heading, {.spacing = Space::Small, .cellWidth = 190});
    for (const Link& link : links) {
        Object& row = AddRow(grid, link.caption.text, {Space::Medium, Insets::Symmetric(14, Space::Tiny)});
        RectOf(row).SetHints({.minHeight = ControlHeight});
        SetGround(row, Role::Surface, Radius::Medium);
        AddIcon(row, link.icon, Role::Accent, IconSize - 2);
        Grow(AddLabel(row, link.caption, {.size = 17, .minSize = 13, .maxLines = 2}));
        // The table of links is a temporary that ends with the call, so the handler keeps its own
        // copy of `open`. Social is held by reference, which works because the component stays on
        // the body.
        MakeButton(row).onClick.Connect(social, [&social, open = link.open] { open(social); });
    }
}

}  // namespace

void AddLinkSection(Object& body) {
    auto& social = body.Add<Social>();
    AddLinks(body, social, "About",
             {
                 {"Website", "public", &Social::clickWebsiteButton},
                 {"Privacy", "lock", &Social::clickPrivacyButton},
                 {"Write to us", "mail", [](Social& links) { links.EmailUs("Zentara feedback"); }},
                 {"Rate Zentara", "star", &Social::clickZentaraButton},
             });
    AddLinks(body, social, "Community",
             {
                 {Dynamic("Discord"), "forum", &Social::clickDiscordButton},
                 {Dynamic("Patreon"), "favorite", &Social::clickPatreonButton},
                 {Dynamic("Instagram"), "photo_camera", &Social::clickInstagramButton},
                 {Dynamic("Facebook"), "thumb_up", &Social::clickFacebookButton},
                 {Dynamic("Twitter"), "alternate_email", &Social::clickTwitterButton},
             });
    AddLinks(body, social, "More apps",
             {
                 {Dynamic("Zentara Vantor"), "auto_awesome", &Social::clickZentaraVantorButton},
                 {"Earlier edition", "history", &Social::clickOLDZentaraButton},
                 {Dynamic("Polestra"), "explore", &Social::clickPolestraButton},
                 {Dynamic("Veilora"), "wallpaper", &Social::clickVeiloraButton},
             });
}

}  // namespace Zentara::Scenes
