#pragma once

#include <functional>

#include "core/records/prelude.h"
#include "engine/net/http.h"

namespace Zentara {

// True when the reply was read and its result stored.
using Completion = std::function<void(bool succeeded)>;
// Reads the body of a 200 answer and stores the result. It throws when the reply is unreadable.
using ReplyReader = std::function<void(const std::string& body)>;

// What to send, and where the request departs from the usual handling of answers.
struct Request {
    HttpRequest http;
    // Whether an answer without a status is treated as a 401.
    bool resubmitsWithoutStatus = true;
    bool reportsResubmission = false;
    bool reportsUnreadableReply = true;
    // Of the data server: a reply that holds a text longer than any of the catalogue's is unreadable, and a failure
    // is noted for the messages that tell of it.
    bool toCatalogue = false;
};

// A request to the data server, under its pinned key: a GET, or a POST of the form. A longer reply is refused.
Request ServerRequest(std::string uri, std::size_t maxReplyBytes, std::optional<Form> form = std::nullopt);

// Sends the request, again after a 401 up to the configured limit, logs the outcome and tells `action`. An error that
// `action` throws on true is followed by a call with false. When the task's owner goes, nobody is told.
Task RunRequest(Request request, ReplyReader read, Completion action);

// Whether the data server's last failure was an answer, one that could not be used, rather than none at all.
bool LastFailureWasAnswered();
// An answer read well, and yet of no use to what asked for it.
void NoteUnusableAnswer();

// Reports a request that must not be sent as a connection error, a frame later like any other.
Task RefuseRequest(std::string reason, Completion action);

}  // namespace Zentara
