/*
 * Runs libcurl transfers without blocking, grouped into one pool for each trust policy. For finds
 * or makes the pool, Add sets the transfer's trust options and starts it, and repeated calls of
 * Advance move the transfers on and call the completions of those that ended. Pools stay in a
 * static map until the process ends, so later requests can reuse their connections. Completions
 * run on the thread that calls Add, Advance or FinishAll.
 */
#include "engine/net/connection_pool.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <filesystem>
#include <optional>

namespace Engine {
namespace {

constexpr long MaxRedirects = 5;

std::map<std::optional<std::string>, std::shared_ptr<ConnectionPool>>& Pools() {
    // Started before the pools exist, so that the TLS library shuts down only after they have gone.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    static std::map<std::optional<std::string>, std::shared_ptr<ConnectionPool>> byPolicy;
    return byPolicy;
}

int AskHandler(X509_STORE_CTX* store, void* handler) {
    X509* certificate = X509_STORE_CTX_get0_cert(store);
    // The first call only measures the encoding; a negative length, which means an error, becomes
    // an empty string.
    std::string bytes(std::max(i2d_X509(certificate, nullptr), 0), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(bytes.data());
    const bool accepted = i2d_X509(certificate, &cursor) > 0 &&
                          static_cast<const CertificateHandler*>(handler)->ValidateCertificate(bytes);
    // The verdict is stored as well as returned, because OpenSSL reports the result of the
    // verification from there.
    X509_STORE_CTX_set_error(store, accepted ? X509_V_OK : X509_V_ERR_CERT_REJECTED);
    return accepted;
}

CURLcode InstallHandler(CURL*, void* context, void* handler) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), AskHandler, handler);
    return CURLE_OK;
}

void TrustOnly(const CertificateHandler& handler, CURL* transfer) {
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_SSL_CTX_FUNCTION, InstallHandler);
    // Only the address is handed over; the pool's shared pointer to the handler keeps the object
    // alive.
    curl_easy_setopt(transfer, CURLOPT_SSL_CTX_DATA, &handler);
    // The handler alone decides: no authority and no host name count, and no resumed session passes it by.
    curl_easy_setopt(transfer, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(transfer, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(transfer, CURLOPT_SSL_SESSIONID_CACHE, 0L);
}

void TrustSystem(CURL* transfer) {
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    // A first request may use plain http, but a redirect may lead only to https.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MaxRedirects);
    // Parsing the bundle of all authorities would stall a frame; their folder is read one file at a time, on demand.
    const char* folder = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_CAPATH, &folder);
    // The bundle is dropped only if the folder exists; otherwise it remains the source of
    // authorities.
    if (folder && std::filesystem::is_directory(folder)) curl_easy_setopt(transfer, CURLOPT_CAINFO, nullptr);
}

}  // namespace

std::shared_ptr<ConnectionPool> ConnectionPool::For(const std::shared_ptr<const CertificateHandler>& handler) {
    // The empty optional keeps the system's pool apart from that of a handler whose policy is an
    // empty string.
    auto& pool = Pools()[handler ? std::optional(handler->Policy()) : std::nullopt];
    // Later handlers with the same policy get this pool too, and the first one answers for them.
    if (!pool) pool = std::make_shared<ConnectionPool>(handler);
    return pool;
}

void ConnectionPool::FinishAll(std::chrono::milliseconds limit) {
    constexpr int PollMilliseconds = 5;
    // One deadline covers all pools together; transfers still running by then are left unfinished.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (const auto& [policy, pool] : Pools()) {
        while (!pool->running_.empty() && std::chrono::steady_clock::now() < deadline) {
            curl_multi_poll(pool->multi_, nullptr, 0, PollMilliseconds, nullptr);
            pool->Advance();
        }
    }
}

ConnectionPool::ConnectionPool(std::shared_ptr<const CertificateHandler> handler)
    : handler_(std::move(handler)), multi_(curl_multi_init()) {}

ConnectionPool::~ConnectionPool() {
    curl_multi_cleanup(multi_);
}

void ConnectionPool::Add(EasyHandle transfer, Completion completion) {
    ApplyPolicy(transfer);
    if (curl_multi_add_handle(multi_, transfer) != CURLM_OK) return completion(CURLE_FAILED_INIT);
    // The completion is stored before Advance, which looks it up here and may call it at once.
    running_[transfer] = std::move(completion);
    Advance();
}

void ConnectionPool::Remove(EasyHandle transfer) {
    // The completion is not called, and the easy handle itself is not cleaned up. A handle that is
    // not running here is ignored.
    if (running_.erase(transfer)) curl_multi_remove_handle(multi_, transfer);
}

void ConnectionPool::Advance() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        running_.at(message->easy_handle)(message->data.result);
        Remove(message->easy_handle);
    }
}

void ConnectionPool::ApplyPolicy(EasyHandle transfer) const {
    handler_ ? TrustOnly(*handler_, transfer) : TrustSystem(transfer);
}

}  // namespace Engine
