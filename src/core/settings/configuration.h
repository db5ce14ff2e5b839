#pragma once

#include <string>

#include "engine/net/http.h"

namespace Zentara {

// What the command line and the environment decide. An empty address means none: its requests fail without a try.
struct Configuration {
    // "https://" and the data server's host, without a trailing "/".
    std::string ServerAddress;
    // The RSA public key that the data server must show, as hexadecimal digits in either case.
    std::string PUB_KEY;
    // How often a request is sent again after a 401 answer.
    int MaxResubmissions = 3;
    // How long one request may take in all before it fails as if the connection were lost.
    std::chrono::seconds requestDeadline = Engine::HttpRequest::DefaultDeadline;

    std::string englishEncyclopediaAddress;
    // The site of any other language, with "{language}" in place of the language's code.
    std::string encyclopediaAddressPattern;
};

inline Configuration& Config() {
    static Configuration configuration;
    return configuration;
}

}  // namespace Zentara
