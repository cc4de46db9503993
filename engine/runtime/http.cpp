/*
 * Runs HTTP exchanges on the game's one thread through libcurl's multi interface. `load` hands the
 * easy handle to its multi handle and has `poll` called as each turn begins; `poll` lets `advance`
 * move bytes and fill the result. Once the exchange is over, `poll` disposes the request, which
 * ends the polling, and then calls the completion. On the virtual clock a request's first poll
 * blocks until the answer is there or the patience is used up; later polls do not wait.
 */
#include "engine/runtime/http.h"

#include "engine/runtime/loop.h"

#include <chrono>
#include <curl/curl.h>
#include <utility>

namespace engine {
namespace {

// An answer may hold exactly 1,048,576 bytes; one more ends the exchange.
constexpr std::size_t MAX_BODY_SIZE = 1 << 20;
constexpr int WAIT_SLICE_MS = 20;
constexpr long STATUS_FIRST_ERROR = 400;

struct waiting_rule {
    int patience_ms = 10000;
};

} // namespace

// Each request has a multi handle of its own: there is seldom more than one, and none keeps its connection.
struct http_request::transfer {
    explicit transfer(const std::string& in_url) {
        curl_easy_setopt(easy, CURLOPT_URL, in_url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &transfer::receive);
        // libcurl hands this address back to `receive`, so a transfer must not move; the request
        // keeps it on the heap.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    ~transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    static std::size_t receive(char* in_bytes, std::size_t, std::size_t in_count, void* in_transfer) {
        std::string& body = static_cast<transfer*>(in_transfer)->result.body;
        // Taking fewer bytes than came makes libcurl stop with a write error, so `is_complete`
        // stays false.
        if (body.size() + in_count > MAX_BODY_SIZE) return 0;
        body.append(in_bytes, in_count);
        return in_count;
    }

    // Does what can be done without waiting; true once the exchange is over.
    bool advance() {
        int running = 0;
        curl_multi_perform(multi, &running);
        if (running > 0) return false;
        int left = 0;
        const CURLMsg* const message = curl_multi_info_read(multi, &left);
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        if (code != CURLE_OK) result.error = curl_easy_strerror(code);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        // A 404 with its whole body is complete and still an error; a lost connection is an error
        // and not complete.
        result.is_complete = code == CURLE_OK;
        if (result.is_complete && status >= STATUS_FIRST_ERROR) result.error = "HTTP status " + std::to_string(status);
        return true;
    }

    bool advance_waiting(int in_ms) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(in_ms);
        while (!advance()) {
            // With 0 ms this advances once and returns without sleeping.
            if (std::chrono::steady_clock::now() >= deadline) return false;
            curl_multi_poll(multi, nullptr, 0, WAIT_SLICE_MS, nullptr);
        }
        return true;
    }

    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    http_result result;
    bool did_wait = false;
};

http_request::http_request(const std::string& in_url, completion in_done)
    : transfer_(std::make_unique<transfer>(in_url)), done_(std::move(in_done)) {}

http_request::http_request(const std::string& in_url, const std::string& in_body, completion in_done)
    : http_request(in_url, std::move(in_done)) {
    curl_easy_setopt(transfer_->easy, CURLOPT_COPYPOSTFIELDS, in_body.c_str());
}

http_request::http_request(deferred, const std::string& in_url, const std::string& in_body, completion in_done)
    : http_request(in_url, in_body, std::move(in_done)) {
    // Set before `make` calls `made`, which then leaves the start to `load`.
    is_deferred_ = true;
}

http_request::~http_request() = default;

void http_request::set_virtual_clock_patience(int in_ms) { instance<waiting_rule>().patience_ms = in_ms; }

void http_request::load() {
    // A disposed request has no transfer left to start, and a started one must not be added again.
    if (!transfer_ || std::exchange(is_started_, true)) return;
    curl_multi_add_handle(transfer_->multi, transfer_->easy);
    // On the real clock it sets off at once, so that a slow frame is not taken for a slow server.
    if (int running = 0; !loop::getInstance().is_virtual()) curl_multi_perform(transfer_->multi, &running);
    loop::getInstance().add_event_listener(loop::TURN_BEGAN, this, &http_request::poll);
}

void http_request::on_dispose() {
    loop::getInstance().remove_event_listeners(this);
    transfer_.reset();
}

void http_request::poll() {
    const bool should_wait = loop::getInstance().is_virtual() && !std::exchange(transfer_->did_wait, true);
    if (!transfer_->advance_waiting(should_wait ? instance<waiting_rule>().patience_ms : 0)) return;
    // Taken out first, since `dispose` frees the transfer that holds it.
    const http_result result = std::move(transfer_->result);
    dispose();
    done_(result);
}

} // namespace engine
