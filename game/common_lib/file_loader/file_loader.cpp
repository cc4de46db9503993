#include "game/common_lib/file_loader/file_loader.h"

#include "engine/runtime/files.h"
#include "engine/runtime/log.h"
#include "engine/runtime/timer.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"

namespace packbound {
namespace {

constexpr double BACKGROUND_RETRY_MS = 1000;

/// A picture of its own over the pixels of one in memory.
engine::texture* share(const engine::texture& in_cached) {
    return in_cached.region({0, 0, in_cached.width(), in_cached.height()});
}

} // namespace

bool file_loader::load_obj(const std::string& in_url, bytes_callback in_callback, fail_callback in_fail_callback) {
    if (in_url.empty()) return false;
    const int request = next_request_++;
    requests_[request] = {std::move(in_callback), std::move(in_fail_callback)};
    engine::load_asset(
        in_url, {this, [this, request, in_url](const std::string* in_bytes) { on_read(request, in_url, in_bytes); }});
    return true;
}

void file_loader::on_read(int in_request, const std::string& in_url, const std::string* in_bytes) {
    // iOS ends an application that touches the GPU while it is in the background.
    if (in_bytes && enums::is_ios() && !game_manager::getInstance().is_vexel_started()) {
        engine::set_timeout(
            {this, [this, in_request, in_url, bytes = *in_bytes] { on_read(in_request, in_url, &bytes); }},
            BACKGROUND_RETRY_MS);
        return;
    }
    auto request = requests_.extract(in_request);
    if (in_bytes) {
        const auto size = static_cast<double>(in_bytes->size());
        dispatch_event(EVENT_PROGRESS, size, size);
        if (request) request.mapped().callback(in_url, in_bytes);
    } else {
        engine::report_problem("missing file: " + in_url);
        if (request) request.mapped().fail(in_url);
    }
}

file_loader::img_result file_loader::load_img(const std::string& in_url, img_callback in_callback,
                                              fail_callback in_fail_callback, bool in_is_dispose_after_complete) {
    if (in_url.empty()) return RESULT_FAIL;
    // A picture in memory stays there, whatever this request asks.
    if (const auto cached = bitmap_dic_.find(in_url); cached != bitmap_dic_.end()) {
        in_callback(in_url, share(*cached->second));
        return RESULT_IMG_EXIST;
    }
    img_waiters_[in_url].push_back({std::move(in_callback), std::move(in_fail_callback)});
    if (!img_loading_.insert(in_url).second) return RESULT_ADD_READY_VEC;

    load_obj(in_url,
             {this,
              [this, in_is_dispose_after_complete](const std::string& in_path, const std::string* in_bytes) {
                  on_img_read(in_path, *in_bytes, in_is_dispose_after_complete);
              }},
             {this, &file_loader::on_img_fail});
    return RESULT_LOADING_OK;
}

void file_loader::on_img_read(const std::string& in_url, const std::string& in_bytes,
                              bool in_is_dispose_after_complete) {
    engine::texture* const made = engine::texture::from_bytes(in_bytes, in_url);
    if (!made) {
        engine::report_problem("not a picture: " + in_url);
        return on_img_fail(in_url);
    }
    img_loading_.erase(in_url);
    bitmap_dic_[in_url] = made;
    // The one that started the load comes first, then the waiters in their order.
    if (auto waiters = img_waiters_.extract(in_url)) {
        for (const img_waiter& waiter : waiters.mapped()) waiter.callback(in_url, share(*made));
    }
    if (in_is_dispose_after_complete) dispose_img(in_url);
}

// Each request that gave a failure callback is answered and leaves; the others wait for the next load of the path.
void file_loader::on_img_fail(const std::string& in_url) {
    img_loading_.erase(in_url);
    const auto found = img_waiters_.find(in_url);
    if (found == img_waiters_.end()) return;
    std::vector<fail_callback> failed;
    std::erase_if(found->second, [&failed](img_waiter& in_waiter) {
        if (!in_waiter.fail) return false;
        failed.push_back(std::move(in_waiter.fail));
        return true;
    });
    if (found->second.empty()) img_waiters_.erase(found);
    for (const fail_callback& fail : failed) fail(in_url);
}

// The pixels live on under the pictures handed out, as an upload to the screen would.
bool file_loader::dispose_img(const std::string& in_url) { return bitmap_dic_.erase(in_url) > 0; }

bool file_loader::reset_callback(const engine::any_callback& in_callback) {
    for (auto& [number, request] : requests_) {
        if (request.callback.same_as(in_callback)) request = {};
    }
    for (auto& [url, waiters] : img_waiters_) {
        for (img_waiter& waiter : waiters) {
            if (waiter.callback.same_as(in_callback)) waiter = {};
        }
    }
    return true;
}

} // namespace packbound
