/*
 * Runs an HTTP or HTTPS server on a thread of its own and shapes each reply as its Answer asks:
 * whole, cut in half, dripped out, withheld or hung up. A request goes through Respond, which
 * takes the answer from the callback if there is one and from the script otherwise. The test's
 * thread and the server's threads meet in State, whose lock guards the script, the kept requests
 * and the closing flag.
 */
#include "support/server/fake_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <csignal>

namespace Engine {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

std::unique_ptr<httplib::Server> MakeTlsServer(EVP_PKEY* key) {
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("elsewhere.invalid"),
                               -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from two hours ago until one hour ago, so it has expired at every run.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -7200);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), -3600);
    X509_set_pubkey(certificate.get(), key);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    // The server takes its own reference to the certificate, so this one can be released on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key);
}

}  // namespace

struct FakeServer::State {
    void Respond(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        const Received received{request.method,
                                request.target,
                                body,
                                request.get_header_value("Content-Type"),
                                request.get_header_value("User-Agent"),
                                request.remote_port};
        // Only the script keeps requests: with a callback in place, Requests() gains nothing.
        const Answer answer = answerer ? answerer(received) : FollowScript(received);
        // Closing TLS first means the response written afterwards cannot reach the client.
        if (answer.status == Answer::HangUp && request.ssl) SSL_shutdown(const_cast<SSL*>(request.ssl));
        response.status = answer.status;
        if (answer.cutShort) return Cut(answer.body, response);
        if (answer.trickle) return Trickle(answer.body, response);
        response.set_content(answer.body, "application/json");
    }

    static void Cut(const std::string& body, httplib::Response& response) {
        // The provider runs after the handler has returned, so it holds its own copy of the body.
        // For 10 bytes the header promises 10, 5 are sent, and false breaks off the connection.
        response.set_content_provider(body.size(), "application/json", [body](auto, auto, auto& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
    }

    void Trickle(const std::string& body, httplib::Response& response) {
        // Called again with a higher offset until the promised length is sent: 10 bytes take about
        // 4 seconds. Closing the server cuts the wait short.
        response.set_content_provider(body.size(), "application/json",
                                      [this, body](std::size_t offset, auto, auto& sink) {
                                          std::unique_lock guard(lock);
                                          if (closing.wait_for(guard, TrickleInterval, [this] { return closed; }))
                                              return false;
                                          // The write may block on a slow client, and must not
                                          // hold up other requests while it does.
                                          guard.unlock();
                                          return sink.write(body.data() + offset, 1);
                                      });
    }

    Answer FollowScript(const Received& received) {
        std::unique_lock guard(lock);
        // Kept before any stall, so a test can see a request that is never answered.
        requests.push_back(received);
        const Answer answer = script.front();
        // The last answer stays for all later requests, so the script must never be empty.
        if (script.size() > 1) script.erase(script.begin());
        // The wait gives up the lock, so other requests are still answered meanwhile.
        if (answer.status == Answer::Stall) closing.wait(guard, [this] { return closed; });
        return answer;
    }

    // Null for plain HTTP, which is how the constructor and Address() tell the two protocols
    // apart.
    Key key{nullptr, EVP_PKEY_free};
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread listener;

    std::mutex lock;
    std::condition_variable closing;
    bool closed = false;
    std::vector<Answer> script{{404}};
    std::vector<Received> requests;
    std::function<Answer(const Received&)> answerer;
};

FakeServer::FakeServer(Protocol protocol) : state_(std::make_unique<State>()) {
    // A client that gives up on a reply under way must fail the next write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The handlers refer to the State itself, which stays at one address for the server's whole
    // life.
    State& state = *state_;
    if (protocol == Protocol::Https) state.key.reset(EVP_RSA_gen(2048));
    state.server = state.key ? MakeTlsServer(state.key.get()) : std::make_unique<httplib::Server>();
    state.server->Get(".*", [&state](auto& request, auto& response) { state.Respond(request, "", response); });
    // The body is taken raw, since the library would refuse a long form.
    state.server->Post(".*", [&state](auto& request, auto& response, const httplib::ContentReader& content) {
        std::string body;
        // Returning true asks for the next piece of the body.
        content([&body](const char* bytes, std::size_t count) { return body.append(bytes, count), true; });
        state.Respond(request, body, response);
    });
    // Stopping waits for idle connections to time out.
    state.server->set_keep_alive_timeout(1).set_keep_alive_max_count(100).set_tcp_nodelay(true);
    // The system picks a free port, and binding before the thread starts makes it known at once.
    state.port = state.server->bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("Cannot listen on loopback");
    // The constructor returns only when the server is running, so a client can connect immediately
    // and the destructor's stop takes effect.
    state.listener = std::thread([&state] { state.server->listen_after_bind(); });
    while (!state.server->is_running()) std::this_thread::yield();
}

// The flag is set under the lock so that no waiting reply misses it. Stalled and trickling replies
// must wake before the join, or it would wait on them.
FakeServer::~FakeServer() {
    {
        const std::lock_guard guard(state_->lock);
        state_->closed = true;
    }
    state_->closing.notify_all();
    state_->server->stop();
    state_->listener.join();
}

std::string FakeServer::Address() const {
    return fmt::format("{}://127.0.0.1:{}", state_->key ? "https" : "http", state_->port);
}

std::string FakeServer::PublicKey() const {
    // A null pointer makes OpenSSL allocate the buffer, which is then freed here. Needs a server
    // with a key, so HTTPS.
    unsigned char* bytes = nullptr;
    const int count = i2d_PublicKey(state_->key.get(), &bytes);
    std::string digits;
    for (int i = 0; i < count; ++i) digits += fmt::format("{:02X}", bytes[i]);
    OPENSSL_free(bytes);
    return digits;
}

// Replaces whatever is left of the old script, while the requests kept so far remain. Give at
// least one answer.
void FakeServer::Script(std::vector<Answer> answers) {
    const std::lock_guard guard(state_->lock);
    state_->script = std::move(answers);
}

// Set this before the first request, because the server's threads read it without the lock.
void FakeServer::AnswerWith(std::function<Answer(const Received&)> answerer) {
    state_->answerer = std::move(answerer);
}

FakeServer::Answer FakeServer::Forward(const std::string& address, const Received& request) {
    httplib::Client client(address);
    client.enable_server_certificate_verification(false);
    // The target is already in its wire form and must be passed on unchanged.
    client.set_url_encode(false);
    const auto reply = request.method == "GET" ? client.Get(request.target)
                                               : client.Post(request.target, request.body, request.contentType);
    // No reply at all is passed on as a hang-up, so the client sees a failure here too.
    return reply ? Answer{reply->status, reply->body} : Answer{Answer::HangUp};
}

// A copy made under the lock, which later requests do not change.
std::vector<FakeServer::Received> FakeServer::Requests() const {
    const std::lock_guard guard(state_->lock);
    return state_->requests;
}

}  // namespace Engine
