#include "core/net/request_runner.h"

#include <fmt/core.h>

#include "core/net/bypass_https.h"
#include "core/net/loading_deadline.h"
#include "core/settings/configuration.h"
#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/scene/guard.h"

namespace Zentara {
namespace {

constexpr int StatusNone = 0;
constexpr int StatusOk = 200;
constexpr int StatusUnauthorized = 401;

void ReportConnectionError(const std::string& reason, const Completion& action) {
    Log("Something went wrong, and returned error: " + reason);
    action(false);
}

// Only an access to something that is not there has a log line; the body above it explains the other errors.
void LogReadingError(const std::exception& error) {
    if (dynamic_cast<const JsonAccessError*>(&error) || dynamic_cast<const EmptyRefError*>(&error))
        Log(fmt::format("Cannot parse JSON\n{}", error.what()));
}

void AcceptReply(const Request& request, const std::string& body, const ReplyReader& read, const Completion& action) {
    Log("Request finished successfully!");
    bool wasRead = false;
    try {
        read(body);
        wasRead = true;
        action(true);
        return;
    } catch (const std::exception& error) {
        LogReadingError(error);
        // A callback's error is a fault of the app, not of the reply, so it must not escape the tally.
        if (wasRead) Caught() = {Caught().count + 1, error.what()};
    }
    if (request.reportsUnreadableReply) action(false);
}

// False when the request is to be sent again.
bool Conclude(const Request& request, const HttpReply& reply, int resubmissions, const ReplyReader& read,
              const Completion& action) {
    if (!reply.connectionError.empty()) {
        ReportConnectionError(reply.connectionError, action);
        return true;
    }
    Log(reply.body);
    if (reply.status == StatusOk) {
        AcceptReply(request, reply.body, read, action);
        return true;
    }
    const bool unauthorized =
        reply.status == StatusUnauthorized || (reply.status == StatusNone && request.resubmitsWithoutStatus);
    if (unauthorized && resubmissions < Config().MaxResubmissions) {
        Log("Error 401: Unauthorized. Resubmitted request!");
        if (request.reportsResubmission) action(false);
        return false;
    }
    Log(fmt::format("Request failed (status:{})", reply.status));
    action(false);
    return true;
}

}  // namespace

Request ServerRequest(std::string uri, std::size_t maxReplyBytes, std::optional<Form> form) {
    return {.http = {.url = std::move(uri),
                     .form = std::move(form),
                     .certificateHandler = std::make_shared<BypassHTTPS>(),
                     .maxReplyBytes = maxReplyBytes}};
}

Task RunRequest(Request request, ReplyReader read, Completion action) {
    request.http.deadline = Config().requestDeadline;
    request.http.due = LoadingDeadline::Due();
    for (int resubmissions = 0;; ++resubmissions) {
        HttpCall call(request.http);
        co_await call;
        if (Conclude(request, call.Reply(), resubmissions, read, action)) co_return;
    }
}

Task RefuseRequest(std::string reason, Completion action) {
    co_await NextFrame();
    ReportConnectionError(reason, action);
}

}  // namespace Zentara
