#pragma once

#include "engine/runtime/callback.h"

#include <memory>
#include <string>

namespace engine {

// How a request ended.
struct http_result {
    // Empty on success. A status of 400 or more and an oversized body are errors too.
    std::string error;
    int status = 0;
    std::string body;
    // A whole response came, whatever its status: a lost connection and a broken or oversized answer leave it false.
    bool is_complete = false;

    bool ok() const { return error.empty(); }
};

// One HTTP exchange, which starts when it is made (or, made deferred, at `load`) and is given up when it is disposed
// or loses its owner.
// It answers once, on a later turn, and sets no time limit of its own.
class http_request : public object {
public:
    using completion = callback<const http_result&>;

    // A GET.
    http_request(const std::string& in_url, completion in_done);
    // A POST of form-encoded text.
    http_request(const std::string& in_url, const std::string& in_body, completion in_done);
    // A POST that waits for `load` before it sets off.
    struct deferred {};
    http_request(deferred, const std::string& in_url, const std::string& in_body, completion in_done);
    ~http_request() override;

    // Sets off a request made deferred; nothing for one on its way already.
    void load();

    // Virtual time stands still while a request is in flight, so that runs repeat exactly; but for no longer than this,
    // in real milliseconds for each request, or a silent server would stop the program.
    static void set_virtual_clock_patience(int in_ms);

protected:
    void made() override {
        if (!is_deferred_) load();
    }
    void on_dispose() override;

private:
    struct transfer;

    void poll();

    std::unique_ptr<transfer> transfer_;
    completion done_;
    bool is_deferred_ = false;
    bool is_started_ = false;
};

} // namespace engine
