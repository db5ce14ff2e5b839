#include "app/launch/options.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "engine/base/strings.h"

namespace Zentara {
namespace {

using namespace Engine;

// What a setting's text must look like.
struct Shape {
    const char* typeName;
    const char* pattern;
    const char* expected;
};

constexpr Shape AnyFolder{"DIR", ".+", "a folder"};
constexpr Shape AnyName{"NAME", ".+", "a name"};
constexpr Shape Origin{"URL", R"(https://(\[[0-9a-fA-F:]+\]|[\w.-]+)(:\d{1,5})?)",
                       "https://HOST or https://HOST:PORT, with no path"};
constexpr Shape Key{"HEX", "[0-9a-fA-F]{540}", "the 540 hexadecimal digits of an RSA-2048 public key"};
constexpr Shape Count{"N", R"(\d{1,3})", "a whole number from 0 to 999"};
constexpr Shape Seconds{"SECONDS", R"([1-9]\d{0,3})", "a whole number of seconds from 1 to 9999"};
constexpr Shape Site{"URL", R"((https?://[^\s?#{}]*[^\s?#{}/])?)",
                     "an http(s) address with no final slash, or nothing"};
constexpr Shape SitePattern{"URL", R"((https?://[^\s?#]*\{language\}([^\s?#]*[^\s?#/])?)?)",
                            "an http(s) address that holds {language}, or nothing"};
constexpr Shape Page{"URL", R"(https?://\S+)", "an http(s) address"};
constexpr Shape Mailbox{"ADDRESS", R"([\w.+-]+@[\w.-]+)", "an e-mail address"};
constexpr Shape Identifier{"ID", R"([\w.-]+)", "letters, digits, dots, hyphens and underscores"};

constexpr std::size_t LongestSetting = 4096;

struct Setting {
    const char* name;
    std::function<void(const std::string&)> assign;
    Shape shape;
    const char* help;
    std::string fallback;
};

Setting TextSetting(const char* name, std::string& value, Shape shape, const char* help) {
    return {name, [&value](const std::string& text) { value = text; }, shape, help, value};
}

// The check is part of the action: the parser passes over an environment value that a validator refuses.
CLI::Option* Add(CLI::App& parser, const char* group, const Setting& setting) {
    const std::string flag = std::string("--") + setting.name;
    const auto action = [flag, setting](const std::string& text) {
        if (text.size() > LongestSetting || !std::regex_match(text, std::regex(setting.shape.pattern))) {
            throw CLI::ValidationError(flag, std::string("expected ") + setting.shape.expected);
        }
        setting.assign(text);
    };
    return parser.add_option_function<std::string>(flag, action, setting.help)
        ->type_name(setting.shape.typeName)
        ->default_str(setting.fallback)
        ->envname("ZENTARA_" + ToUpper(ReplaceAll(setting.name, "-", "_")))
        ->group(group);
}

void AddWindowOptions(CLI::App& parser, LaunchOptions& options) {
    const auto setSize = [&options](const std::string& text) {
        const auto size = ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 320 to 8192");
        std::tie(options.window.width, options.window.height) = *size;
    };
    const auto setFolder = [&options](const std::string& text) { options.dataDirectory = text; };
    Add(parser, "Options", {"data-dir", setFolder, AnyFolder, "Folder of the save file", options.dataDirectory});
    Add(parser, "Options", TextSetting("scene", options.scene, AnyName, "Open this scene first"));
    Add(parser, "Options", {"size", setSize, {"WxH", ".*", ""}, "Size of the window", "540x960"});
}

void AddServerOptions(CLI::App& parser, LaunchOptions& options) {
    Configuration& config = options.configuration;
    const auto setLimit = [&config](const std::string& text) { config.MaxResubmissions = *ParseInt(text); };
    const auto setDeadline = [&config](const std::string& text) {
        config.requestDeadline = std::chrono::seconds(*ParseInt(text));
    };
    const auto add = [&parser](const Setting& setting) { return Add(parser, "Servers", setting); };
    auto* server = add(TextSetting("server", config.ServerAddress, Origin,
                                   "The catalogue server; by default one is started on this machine"));
    auto* key = add(TextSetting("pub-key", config.PUB_KEY, Key, "The public key that the server must show"));
    server->needs(key);
    key->needs(server);
    parser.add_flag("--offline", options.offline, "Use no server, only the packed data")->group("Servers");
    add({"max-resubmissions", setLimit, Count, "How often a request is sent again after a 401 answer",
         std::to_string(config.MaxResubmissions)});
    add({"request-deadline", setDeadline, Seconds, "How long a request may take in all",
         std::to_string(config.requestDeadline.count())});
    add(TextSetting("encyclopedia", config.englishEncyclopediaAddress, Site, "The English encyclopedia"));
    add(TextSetting("encyclopedia-pattern", config.encyclopediaAddressPattern, SitePattern, "Its other languages"));
}

void AddLinkOptions(CLI::App& parser, OutgoingLinks& links) {
    const Setting settings[] = {
        TextSetting("website", links.website, Page, "The web site"),
        TextSetting("privacy-page", links.privacyPage, Page, "Its privacy page"),
        TextSetting("membership-page", links.membershipPage, Page, "The membership page"),
        TextSetting("community-invite", links.communityInvite, Page, "The invitation to the chat"),
        TextSetting("email", links.email, Mailbox, "Who gets the users' mail"),
        TextSetting("social-handle", links.handle, Identifier, "The name on Instagram and Twitter"),
        TextSetting("facebook-id", links.facebookPageId, Identifier, "The page's id on Facebook"),
        TextSetting("instagram-page", links.instagramPage, Page, "For a device without the Instagram app"),
        TextSetting("facebook-page", links.facebookPage, Page, "For a device without the Facebook app"),
        TextSetting("twitter-page", links.twitterPage, Page, "For a device without the Twitter app"),
        TextSetting("store-id", links.storeId, Identifier, "This app in the store"),
        TextSetting("full-edition-id", links.fullEditionStoreId, Identifier, "Its full edition"),
        TextSetting("older-edition-id", links.olderEditionStoreId, Identifier, "Its older edition"),
        TextSetting("star-map-id", links.starMapStoreId, Identifier, "The star-map app"),
        TextSetting("wallpaper-id", links.wallpaperStoreId, Identifier, "The wallpaper pack"),
    };
    for (const Setting& setting : settings) Add(parser, "Outgoing links", setting);
}

}  // namespace

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto sides = Split(text, "x");
    if (sides.size() != 2) return std::nullopt;
    const int width = ParseInt(sides[0]).value_or(0);
    const int height = ParseInt(sides[1]).value_or(0);
    if (std::min(width, height) < 320 || std::max(width, height) > 8192) return std::nullopt;
    return std::pair(width, height);
}

void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
    AddWindowOptions(parser, options);
    AddServerOptions(parser, options);
    AddLinkOptions(parser, options.links);
}

}  // namespace Zentara
