#include "game/common_lib/file_loader/file_loader.h"

#include "engine/runtime/files.h"
#include "engine/runtime/log.h"
#include "engine/runtime/timer.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"

namespace packbound {
namespace {

constexpr double BACKGROUND_RETRY_MS = 1000;

} // namespace

bool file_loader::load_obj(const std::string& in_url, bytes_callback in_callback) {
    if (in_url.empty()) return false;
    const int request = next_request_++;
    requests_[request] = std::move(in_callback);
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
    if (in_bytes) {
        dispatch_event(EVENT_PROGRESS);
    } else {
        engine::report_problem("missing file: " + in_url);
    }
    if (auto request = requests_.extract(in_request)) request.mapped()(in_bytes);
}

file_loader::img_result file_loader::load_img(const std::string& in_url, img_callback in_callback,
                                              bool in_is_dispose_after_complete) {
    if (in_url.empty()) return RESULT_FAIL;
    if (engine::texture* const cached = find_img(in_url)) {
        in_callback(cached);
        return RESULT_IMG_EXIST;
    }
    const auto [waiters, is_first] = img_waiters_.try_emplace(in_url);
    waiters->second.push_back(std::move(in_callback));
    if (!is_first) return RESULT_ADD_READY_VEC;

    load_obj(in_url, {this, [this, in_url, keep = !in_is_dispose_after_complete](const std::string* in_bytes) {
                          on_img_read(in_url, in_bytes, keep);
                      }});
    return RESULT_LOADING_OK;
}

void file_loader::on_img_read(const std::string& in_url, const std::string* in_bytes, bool in_keep) {
    engine::texture* const made = in_bytes ? engine::texture::from_bytes(*in_bytes, in_url) : nullptr;
    if (made) pictures_[in_url] = {made, in_keep ? made : nullptr};
    const auto waiters = img_waiters_.extract(in_url);
    for (const img_callback& waiter : waiters.mapped()) waiter(made);
}

engine::texture* file_loader::find_img(const std::string& in_url) const {
    const auto found = pictures_.find(in_url);
    return found == pictures_.end() ? nullptr : found->second.shared.get();
}

bool file_loader::dispose_img(const std::string& in_url) {
    const bool was_cached = find_img(in_url) != nullptr;
    pictures_.erase(in_url);
    return was_cached;
}

bool file_loader::reset_callback(const engine::object* in_owner) {
    std::erase_if(requests_, [in_owner](const auto& in_request) { return in_request.second.belongs_to(in_owner); });
    for (auto& [url, waiters] : img_waiters_) {
        std::erase_if(waiters, [in_owner](const img_callback& in_waiter) { return in_waiter.belongs_to(in_owner); });
    }
    return true;
}

} // namespace packbound
