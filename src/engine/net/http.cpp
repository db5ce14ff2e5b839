/*
 * Runs each HTTP exchange on a curl handle that a shared connection pool drives. Constructing a
 * call starts it, and each IsDone advances the pool, which hands bytes to Receive and the end to
 * Finish. The expiry is checked only after that. Success and failure both end as a stored reply
 * with `done` set, a failure being a reply with a connectionError.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/net/connection_pool.h"

namespace Engine {
namespace {

constexpr long ConnectTimeoutSeconds = 5;
// Large, because a transfer is served only once a frame.
constexpr long ReceiveBufferBytes = 512 << 10;

bool IsLoopback(std::string_view url) {
    const std::string_view address = url.substr(url.find("://") + 3);
    const std::string_view host = address.substr(0, address.find_first_of(":/"));
    return host == "127.0.0.1" || host == "localhost";
}

}  // namespace

struct HttpCall::Transfer {
    explicit Transfer(HttpRequest wanted) : request(std::move(wanted)) {}

    ~Transfer() {
        // curl wants a handle out of its pool before it is cleaned up, and the header list must
        // outlive the handle that points to it. After an expiry this is the second Remove for the
        // same handle. A call that failed before it had a pool has null pointers here, which both
        // curl functions accept.
        if (pool) pool->Remove(easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Start() {
        if (!Contains(request.url, "://")) return Fail("No server address is set");
        SetExpiry();
        // A due time already past, or a deadline of zero, fails here before a connection is tried.
        // The pool is still null then, which IsDone never notices because `done` is set.
        if (RequestClock()() >= expiry) return Fail(lateText);
        pool = ConnectionPool::For(request.certificateHandler);
        easy = curl_easy_init();
        SetTarget();
        SetLimits();
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        pool->Add(easy, [this](int code) { Finish(static_cast<CURLcode>(code)); });
    }

    // The sooner of the two limits wins and brings its own text: with a deadline of 30 s and a due
    // time 12 s away, the call expires after 12 s as overdue.
    void SetExpiry() {
        expiry = RequestClock()() + request.deadline;
        lateText = fmt::format("No whole reply within {} s", request.deadline.count());
        if (request.due && *request.due < expiry) {
            expiry = *request.due;
            lateText = "No whole reply by the time it was due";
        }
    }

    void SetTarget() {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // curl would otherwise fold "." and ".." steps out of the path before sending it.
        curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
        if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (!request.userAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, request.userAgent.c_str());
        if (!request.form) return;
        // This also turns the request into a POST. curl keeps the pointer and measures the body up
        // to its first NUL, so the form must stay unchanged in `request`. Form escapes a NUL as
        // "%00", so none cuts the body short.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.form->Body().c_str());
        // Without this, a long form waits for the server's go-ahead.
        headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    void SetLimits() {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        // Less than one byte a second throughout the stall timeout ends the transfer. A slow
        // trickle passes this test, and only the expiry stops it.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
        // Giving up on a request must not wait for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish
        // reports as too large. A body of exactly maxReplyBytes still passes.
        if (transfer.reply.body.size() + count > transfer.request.maxReplyBytes) return 0;
        transfer.reply.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return Fail("The reply is too large");
        // A connection closed without an answer counts as a reply with status 0, not as a failure.
        // An HTTP error such as 404 is no failure here either: it arrives as the status.
        if (code != CURLE_OK && code != CURLE_GOT_NOTHING)
            return Fail(*errorText ? errorText : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        done = true;
    }

    void ExpireWhenLate() {
        // Advance has just run, so a reply that was completed in the same step is kept even if its
        // time is up.
        if (done || RequestClock()() < expiry) return;
        pool->Remove(easy);
        Fail(lateText);
    }

    void Fail(std::string reason) {
        // Replacing the whole reply also drops the part of a body received so far and resets the
        // status to 0.
        reply = {.connectionError = std::move(reason)};
        done = true;
    }

    HttpRequest request;
    HttpReply reply;
    bool done = false;
    std::chrono::steady_clock::time_point expiry;
    std::string lateText;
    std::shared_ptr<ConnectionPool> pool;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = "";
};

HttpCall::HttpCall(HttpRequest request) : transfer_(std::make_unique<Transfer>(std::move(request))) {
    // curl and the pool's callback hold the address of the Transfer, so it lives on the heap and
    // must not move once started.
    transfer_->Start();
}

// Defaulted here because unique_ptr can delete a Transfer only where its definition is known.
HttpCall::~HttpCall() = default;

bool HttpCall::IsDone() {
    if (transfer_->done) return true;
    transfer_->pool->Advance();
    transfer_->ExpireWhenLate();
    return transfer_->done;
}

const HttpReply& HttpCall::Reply() const {
    // Until the call is done this may hold part of a body.
    return transfer_->reply;
}

void HttpCall::await_suspend(Task::Frame frame) {
    // The condition points at this call, and the awaited reply is a reference into it, so the call
    // must outlive both.
    SuspendUntil(frame, [this] { return IsDone(); });
}

DeadlineClock& RequestClock() {
    static DeadlineClock clock = std::chrono::steady_clock::now;
    return clock;
}

void WaitForHttpCalls(std::chrono::milliseconds limit) {
    ConnectionPool::FinishAll(limit);
}

}  // namespace Engine
