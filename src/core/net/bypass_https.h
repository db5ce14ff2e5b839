#pragma once

#include "core/records/prelude.h"
#include "engine/net/certificate.h"

namespace Zentara {

// Accepts the server whose certificate carries the configured key, whatever its issuer, dates or names, and no other.
class BypassHTTPS : public CertificateHandler {
public:
    BypassHTTPS();

    bool ValidateCertificate(std::string_view certificateData) const override;
    std::string Policy() const override { return pinnedKey_; }

private:
    std::string pinnedKey_;
};

}  // namespace Zentara
