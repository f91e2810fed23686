/*
 * Runs HTTP requests on one curl multi handle. get() and post() only add a `Transfer`; update()
 * moves them all on, marks those that finished and then calls their handlers, so nothing
 * progresses without it. A transfer whose owner is gone is dropped without a call. fetch() offers
 * the same to a routine, which waits until its answer is in.
 */
#include "services/web/web_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "protocol/web_api.h"

namespace crumple {
namespace {

constexpr int kLongestPollMilliseconds = 100;

// Percent-encodes, so that "a&b" becomes "a%26b" and cannot split a form. The buffer is curl's,
// and must go back through curl_free().
std::string escaped(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> made(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return made.get();
}

}  // namespace

/// One request and as much of its answer as has come.
class WebClient::Transfer {
public:
    Transfer(WebClient& client, Referable& owner, const std::string& url, Handler handler)
        : multi_(client.multi_.get()), owner_(owner), handler_(std::move(handler)) {
        // A request is a contact with the server, even if its address was worked out long ago.
        client.options_.locateServer();
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        // Refuses other schemes that curl knows, such as file.
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // The option is in seconds and curl wants milliseconds: 1.5 becomes 1500.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(client.options_.timeout * 1000));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a silent name server would wait for its lookup.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        // An empty proxy also overrides one set in the environment, which could not reach this
        // machine's own loopback address.
        if (url.starts_with(fmt::format("http://{}:", kLoopback))) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // curl keeps this address, and advanceTransfers() gets it back, so a transfer must not
        // move; the client holds it by pointer.
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        // A probe needs no page, and a public site's may be larger than any answer that we accept.
        if (url == client.options_.probeUrl) curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::discard);
        curl_multi_add_handle(multi_, easy_);
    }
    // The handle must leave the multi handle before it is cleaned up, so the multi handle must
    // outlive every transfer.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    // curl copies the body, and setting it turns the request into a POST.
    void setBody(const std::string& body) { curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, body.c_str()); }

    void finish(CURLcode result) {
        finished_ = true;
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        answer_.status = static_cast<int>(status);
        // A transfer that broke off midway leaves neither its status nor half a text.
        if (result != CURLE_OK) answer_ = {};
    }
    // Without an owner it is over at once, even if still running; destroying it then ends the
    // request.
    bool over() const { return finished_ || !owner_; }
    void deliver() const {
        if (owner_) handler_(answer_);
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& text = static_cast<Transfer*>(transfer)->answer_.text;
        // Makes curl abort the transfer, so finish() gets an error and clears what had come.
        if (text.size() + count > kLargestWebAnswer) return CURL_WRITEFUNC_ERROR;
        text.append(bytes, count);
        return count;
    }
    // Claims every byte as handled, since a smaller number would make curl abort.
    static std::size_t discard(char*, std::size_t, std::size_t count, void*) { return count; }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    Ref<Referable> owner_;
    Handler handler_;
    WebAnswer answer_;
    bool finished_ = false;
};

void WebClient::CloseMulti::operator()(void* multi) const {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

WebClient::WebClient(Options options) : options_(std::move(options)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
}

// Defined here, where `Transfer` is complete and can be deleted.
WebClient::~WebClient() = default;

std::string WebClient::serverUrl(std::string_view path) const {
    const ServerAddress server = options_.locateServer();
    return fmt::format("http://{}:{}{}", server.host, server.httpPort, path);
}

std::string WebClient::probeUrl() const {
    return options_.probeUrl.empty() ? serverUrl("/") : options_.probeUrl;
}

Routine WebClient::fetch(const std::string& url, WebAnswer& answer) {
    // Passes the address by value into the coroutine, because the caller's string may be gone when
    // it resumes. `answer` stays a reference and must outlive the routine.
    return awaitAnswer(url, answer);
}

Routine WebClient::awaitAnswer(std::string url, WebAnswer& answer) {
    // Lives in the coroutine, so if that is destroyed early, the handler is not called with
    // dangling references.
    Referable waiter;
    bool answered = false;
    get(waiter, url, [&](const WebAnswer& received) {
        answer = received;
        answered = true;
    });
    co_await until([&answered] { return answered; });
}

void WebClient::get(Referable& owner, const std::string& url, Handler handler) {
    transfers_.push_back(std::make_unique<Transfer>(*this, owner, url, std::move(handler)));
}

void WebClient::post(Referable& owner, const std::string& url, const Form& form, Handler handler) {
    std::string body;
    for (const auto& [field, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", field, escaped(value));
    get(owner, url, std::move(handler));
    // Still in time, as nothing is sent before advanceTransfers() runs.
    transfers_.back()->setBody(body);
}

void WebClient::update() {
    if (transfers_.empty()) return;
    // In lockstep this blocks until no transfer is running, waking at least every 100 ms;
    // otherwise it advances them once.
    while (advanceTransfers() && options_.lockstep) {
        curl_multi_poll(multi_.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
    }
    deliverAnswers();
}

bool WebClient::advanceTransfers() {
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &waiting)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finish(message->data.result);
    }
    return running > 0;
}

void WebClient::deliverAnswers() {
    // Handlers may make new requests, so the answers leave the list first.
    std::vector<std::unique_ptr<Transfer>> over;
    for (auto& transfer : transfers_) {
        if (transfer->over()) over.push_back(std::move(transfer));
    }
    // Those moved out left null pointers behind.
    std::erase(transfers_, nullptr);
    for (const auto& transfer : over) transfer->deliver();
}

}  // namespace crumple
