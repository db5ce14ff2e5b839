#pragma once

#include <string>

namespace Zentara {

// The addresses that the link buttons open.
struct OutgoingLinks {
    std::string website = "https://example.org/zentara";
    std::string privacyPage = "https://example.org/zentara/privacy";
    std::string membershipPage = "https://example.org/zentara/membership";
    std::string communityInvite = "https://example.org/zentara/chat";
    std::string email = "zentara@example.org";

    // The names in the social services' own apps, and the web pages for a device without those apps.
    std::string handle = "zentara.example.org";
    std::string facebookPageId = "zentara.example.org";
    std::string instagramPage = "https://example.org/zentara/instagram";
    std::string facebookPage = "https://example.org/zentara/facebook";
    std::string twitterPage = "https://example.org/zentara/twitter";

    std::string storeId = "org.example.zentara";
    std::string fullEditionStoreId = "org.example.zentara.vantor";
    std::string olderEditionStoreId = "org.example.zentara.classic";
    std::string starMapStoreId = "org.example.polestra";
    std::string wallpaperStoreId = "org.example.veilora";
};

inline OutgoingLinks& Links() {
    static OutgoingLinks links;
    return links;
}

}  // namespace Zentara
