#include "core/net/request_runner.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/net/addresses.h"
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

// Enough to tell one reply from another in the log; a whole one may be of 300 kB, or not even text.
constexpr std::size_t LoggedBodyBytes = 1000;

std::string LoggedBody(const std::string& body) {
    if (body.size() <= LoggedBodyBytes) return body;
    return fmt::format("{}… ({} bytes in all)", std::string_view(body).substr(0, LoggedBodyBytes), body.size());
}

bool& LastFailureAnswered() {
    static bool answered = false;
    return answered;
}

void NoteFailure(const Request& request, bool answered) {
    if (request.toCatalogue) LastFailureAnswered() = answered;
}

void ReportConnectionError(const std::string& reason, const Completion& action) {
    Log("Something went wrong, and returned error: " + reason);
    action(false);
}

bool IsAccessError(const std::exception& error) {
    return dynamic_cast<const JsonAccessError*>(&error) || dynamic_cast<const EmptyRefError*>(&error);
}

// An access to something that is not there has a line of its own.
void LogRefusal(const std::exception& error) {
    Log(IsAccessError(error) ? fmt::format("Cannot parse JSON\n{}", error.what())
                             : fmt::format("The reply cannot be used: {}", error.what()));
}

void ReadReply(const Request& request, const std::string& body, const ReplyReader& read) {
    if (request.toCatalogue && LongestString(body) > LongestReplyText)
        throw std::runtime_error("It holds a text longer than any real one");
    read(body);
}

void AcceptReply(const Request& request, const std::string& body, const ReplyReader& read, const Completion& action) {
    try {
        ReadReply(request, body, read);
    } catch (const std::exception& error) {
        LogRefusal(error);
        NoteFailure(request, true);
        if (request.reportsUnreadableReply) action(false);
        return;
    }
    Log("Request finished successfully!");
    try {
        action(true);
    } catch (const std::exception& error) {
        if (IsAccessError(error)) LogRefusal(error);
        // A callback's error is a fault of the app, not of the reply, so it must not escape the tally.
        Caught() = {Caught().count + 1, error.what()};
        if (request.reportsUnreadableReply) action(false);
    }
}

// False when the request is to be sent again.
bool Conclude(const Request& request, const HttpReply& reply, int resubmissions, const ReplyReader& read,
              const Completion& action) {
    if (!reply.connectionError.empty()) {
        NoteFailure(request, false);
        ReportConnectionError(reply.connectionError, action);
        return true;
    }
    Log(LoggedBody(reply.body));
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
    NoteFailure(request, true);
    action(false);
    return true;
}

}  // namespace

bool LastFailureWasAnswered() {
    return LastFailureAnswered();
}

void NoteUnusableAnswer() {
    LastFailureAnswered() = true;
}

Request ServerRequest(std::string uri, std::size_t maxReplyBytes, std::optional<Form> form) {
    return {.http = {.url = std::move(uri),
                     .form = std::move(form),
                     .certificateHandler = std::make_shared<BypassHTTPS>(),
                     .maxReplyBytes = maxReplyBytes},
            .toCatalogue = true};
}

// A resubmission after a 401 is the same request, so it gets no time of its own: it must end within the deadline of
// the first send, or sooner with the loading that waits on it.
Task RunRequest(Request request, ReplyReader read, Completion action) {
    request.http.deadline = Config().requestDeadline;
    request.http.due = LoadingDeadline::Due();
    const auto firstDue = RequestClock()() + request.http.deadline;
    for (int resubmissions = 0;; ++resubmissions) {
        HttpCall call(request.http);
        co_await call;
        if (Conclude(request, call.Reply(), resubmissions, read, action)) co_return;
        request.http.due = std::min(request.http.due.value_or(firstDue), firstDue);
    }
}

Task RefuseRequest(std::string reason, Completion action) {
    co_await NextFrame();
    ReportConnectionError(reason, action);
}

}  // namespace Zentara
