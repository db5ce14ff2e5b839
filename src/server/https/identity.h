#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

namespace Zentara::Server {

// The server's RSA-2048 key, and a self-signed certificate that carries it.
class Identity {
public:
    // Reads the key kept in the folder, or makes one there that only its owner can read.
    explicit Identity(const std::filesystem::path& stateDirectory);

    evp_pkey_st* Key() const { return key_.get(); }
    x509_st* Certificate() const { return certificate_.get(); }
    // The public key as the app pins it: 540 hexadecimal digits.
    std::string Pin() const;

private:
    std::shared_ptr<evp_pkey_st> key_;
    std::shared_ptr<x509_st> certificate_;
};

}  // namespace Zentara::Server
