/*
 * Compares the hex of a certificate's public key with the configured key, upper-cased once at
 * construction; an empty configured key accepts no certificate.
 */
#include "core/net/bypass_https.h"

#include "core/settings/configuration.h"
#include "engine/base/strings.h"

namespace Zentara {

BypassHTTPS::BypassHTTPS() : pinnedKey_(ToUpper(Config().PUB_KEY)) {}

bool BypassHTTPS::ValidateCertificate(std::string_view certificateData) const {
    return !pinnedKey_.empty() && PublicKeyHex(certificateData) == pinnedKey_;
}

}  // namespace Zentara
