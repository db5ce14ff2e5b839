#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "engine/net/certificate.h"

namespace Engine {

// The transfers and kept-alive connections of one trust policy. A connection is checked only when it is opened, so
// requests that trust different servers must never draw from the same pool.
class ConnectionPool {
public:
    using EasyHandle = void*;
    using Completion = std::function<void(int curlCode)>;

    // A null handler stands for the system's validation.
    static std::shared_ptr<ConnectionPool> For(const std::shared_ptr<const CertificateHandler>& handler);
    static void FinishAll(std::chrono::milliseconds limit);

    explicit ConnectionPool(std::shared_ptr<const CertificateHandler> handler);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // Puts the transfer under this pool's policy and starts it.
    void Add(EasyHandle transfer, Completion completion);
    void Remove(EasyHandle transfer);
    // Does the work that is possible without waiting.
    void Advance();

private:
    void ApplyPolicy(EasyHandle transfer) const;

    std::shared_ptr<const CertificateHandler> handler_;
    void* multi_;
    std::map<EasyHandle, Completion> running_;
};

}  // namespace Engine
