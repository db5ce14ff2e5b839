#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Decides, in place of the system's authorities, whether a server is trusted.
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;

    // Called during the handshake, before anything is sent, with the server's X.509 certificate as DER bytes.
    virtual bool ValidateCertificate(std::string_view certificateData) const = 0;
    // Handlers with the same policy accept the same servers, so their requests may share connections.
    virtual std::string Policy() const = 0;
};

// The certificate's subject public key as upper-case hexadecimal digits; empty when the bytes are no certificate.
std::string PublicKeyHex(std::string_view certificateData);

}  // namespace Engine
