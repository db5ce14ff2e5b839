/*
 * Parses a DER certificate with OpenSSL and writes out the bytes of its public key, so that key
 * bytes 04 AF give "04AF".
 */
#include "engine/net/certificate.h"

#include <fmt/core.h>
#include <openssl/x509.h>

#include <memory>

namespace Engine {

std::string PublicKeyHex(std::string_view certificateData) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(certificateData.data());
    // d2i_X509 moves the pointer it is given, and returns null for bytes it cannot parse.
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        d2i_X509(nullptr, &bytes, std::ssize(certificateData)), X509_free);
    const ASN1_BIT_STRING* key = certificate ? X509_get0_pubkey_bitstr(certificate.get()) : nullptr;
    std::string digits;
    for (int i = 0; key && i < key->length; ++i) digits += fmt::format("{:02X}", key->data[i]);
    return digits;
}

}  // namespace Engine
