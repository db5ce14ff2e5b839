/*
 * Keeps one RSA key in a file across restarts and makes a new certificate around it at each start.
 * The constructor reads the key back from the file even when it has just written one, so servers
 * that raced to create it all use the key that won. The pin comes from the public key alone and so
 * outlives the certificate.
 */
#include "server/https/identity.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace Zentara::Server {
namespace {

namespace fs = std::filesystem;
using KeyPointer = std::shared_ptr<EVP_PKEY>;
using File = std::unique_ptr<FILE, int (*)(FILE*)>;

constexpr unsigned KeyBits = 2048;
constexpr long ValidSeconds = 10L * 365 * 24 * 3600;

// Written under another name and then linked, so that servers which start together all end up with one whole key.
void CreateKeyFile(const fs::path& path) {
    fs::create_directories(path.parent_path());
    const KeyPointer key(EVP_RSA_gen(KeyBits), EVP_PKEY_free);
    // mkstemp overwrites the X's in place, so from the next line on this holds the real name. It
    // lies in the key's own folder because a hard link cannot cross file systems.
    std::string unfinished = path.string() + ".XXXXXX";
    const File file(fdopen(mkstemp(unfinished.data()), "w"), fclose);  // mkstemp gives mode 0600
    // The order matters: the key is flushed and synced before link gives it its final name, so
    // that name never shows half a key. EEXIST means that another server's key came first, and
    // this one is dropped.
    const bool kept = key && file &&
                      PEM_write_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
                      fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                      (link(unfinished.c_str(), path.c_str()) == 0 || errno == EEXIST);
    // Runs before the throw, so a failure leaves no stray file; after a successful link the key
    // lives on under its final name.
    unlink(unfinished.c_str());
    if (!kept) throw std::runtime_error("Cannot write a key to " + path.string());
}

KeyPointer ReadKey(const fs::path& path) {
    const File file(fopen(path.c_str(), "r"), fclose);
    KeyPointer key(file ? PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    // A file with another kind or size of key stops the start and is not replaced.
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA") || EVP_PKEY_get_bits(key.get()) != KeyBits)
        throw std::runtime_error(path.string() + " holds no RSA-2048 key");
    return key;
}

std::shared_ptr<X509> SelfSign(EVP_PKEY* key) {
    std::shared_ptr<X509> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    const auto* name = reinterpret_cast<const unsigned char*>("Zentara catalogue");
    // The subject is set before it is copied as the issuer, and signing comes last because the
    // signature covers all the rest.
    if (!certificate || !X509_set_version(certificate, X509_VERSION_3) ||
        !ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) ||
        !X509_gmtime_adj(X509_getm_notBefore(certificate), 0) ||
        !X509_gmtime_adj(X509_getm_notAfter(certificate), ValidSeconds) ||
        !X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, name, -1, -1, 0) ||
        !X509_set_issuer_name(certificate, X509_get_subject_name(certificate)) || !X509_set_pubkey(certificate, key) ||
        !X509_sign(certificate, key, EVP_sha256()))
        throw std::runtime_error("Cannot make the server's certificate");
    return owner;
}

}  // namespace

Identity::Identity(const fs::path& stateDirectory) {
    const fs::path path = stateDirectory / "server-key.pem";
    if (!fs::exists(path)) CreateKeyFile(path);
    key_ = ReadKey(path);
    certificate_ = SelfSign(key_.get());
}

// Each byte gives two digits, leading zero included, so the 270 bytes of an RSA-2048 key with the
// usual exponent make 540.
std::string Identity::Pin() const {
    const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(certificate_.get());
    std::string pin;
    for (int i = 0; i < bits->length; ++i) pin += fmt::format("{:02X}", bits->data[i]);
    return pin;
}

}  // namespace Zentara::Server
