/*
 * Builds the data server's addresses by putting an endpoint's path, and then its arguments, behind
 * the configured server address.
 */
#include "core/net/addresses.h"

#include <fmt/core.h>

#include "core/settings/configuration.h"
#include "engine/base/strings.h"

namespace Zentara {

std::string ServerUri(std::string_view endpoint) {
    return Config().ServerAddress + std::string(endpoint);
}

std::string ObjectInfoUri(std::string_view name) {
    return ServerUri(Endpoint::ObjectRecord) + std::string(name);
}

std::string SectorUri(int x, int y, int z) {
    // The sector 1, -2, 3 ends in "/SystemsInSector2/1/-2/3/".
    return fmt::format("{}{}/{}/{}/", ServerUri(Endpoint::Sector), x, y, z);
}

bool IsLanguageCode(std::string_view text) {
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyz0123456789-";
    // Lower-cased first, so "pt-BR" passes; an empty text does not.
    return !text.empty() && Engine::ToLower(text).find_first_not_of(Allowed) == std::string::npos;
}

}  // namespace Zentara
