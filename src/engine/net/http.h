#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/certificate.h"
#include "engine/net/url.h"
#include "engine/scene/task.h"

namespace Engine {

// A GET, or a POST when it has a form.
struct HttpRequest {
    // Enough for the largest reply, some 300 kB, on a link of 10 kB/s.
    static constexpr std::chrono::seconds DefaultDeadline{30};

    std::string url;
    std::optional<Form> form;
    // With one, only HTTPS is spoken and no redirect is followed; without, the system's authorities validate the
    // server.
    std::shared_ptr<const CertificateHandler> certificateHandler;
    std::string userAgent;
    std::chrono::seconds stallTimeout{15};
    // The whole exchange, from the first try to connect to the last byte. Past it the request fails as if the
    // connection were lost, however steadily the bytes come.
    std::chrono::seconds deadline{DefaultDeadline};
    // An instant by which the exchange must have ended, sooner than its deadline: that of a wait for several requests
    // in turn. A request sent after it fails at once.
    std::optional<std::chrono::steady_clock::time_point> due;
    // A longer reply fails. Each kind of request sets what its replies could need.
    std::size_t maxReplyBytes = 4 << 20;
};

struct HttpReply {
    // Why no whole answer arrived; empty when one did.
    std::string connectionError;
    // 0 when the server answered without a status.
    int status = 0;
    std::string body;
};

// A request under way. It never blocks: it advances whenever any call is asked whether it is done. Awaiting it gives
// the reply; destroying it abandons the request.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    ~HttpCall();

    bool IsDone();
    const HttpReply& Reply() const;

    bool await_ready() const { return false; }
    void await_suspend(Task::Frame frame);
    const HttpReply& await_resume() const { return Reply(); }

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

using DeadlineClock = std::function<std::chrono::steady_clock::time_point()>;
// What deadlines are measured on: the steady clock, unless a run on a simulated clock lends its own.
DeadlineClock& RequestClock();

// Blocks until no request is under way, or for `limit`. For runs on a simulated clock, which would outrun the network.
void WaitForHttpCalls(std::chrono::milliseconds limit);

}  // namespace Engine
