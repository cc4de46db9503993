#include "game/common_lib/file_loader/file_loader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/files.h"
#include "engine/runtime/timer.h"
#include "engine/vexel/stage.h"
#include "game/conf.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"

namespace packbound {
namespace {

constexpr double BACKGROUND_RETRY_MS = 1000;
/// The loader of a record that waits for another's read, or has been cleared.
constexpr int NO_LOADER = -1;

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace("file_loader", in_text); }

/// Shown in debug builds.
void debug_msg(const std::string& in_text) {
    if (conf::is_debug()) game_manager::getInstance().dispatch_debug_msg(in_text);
}

/// A new handle for a read, as a platform loader would be a new object.
int new_loader() {
    static int last = NO_LOADER;
    return ++last;
}

/// A picture of its own over the pixels of one in memory.
engine::texture* share(const engine::texture& in_cached) {
    return in_cached.region({0, 0, in_cached.width(), in_cached.height()});
}

} // namespace

void file_loader_data::reset_callback() {
    std::visit([](auto& in_callback) { in_callback = {}; }, callback);
    fail_callback = {};
}

void file_loader_data::clear() {
    type = 0;
    url.clear();
    loader_obj = NO_LOADER;
    reset_callback();
}

namespace {

/// Whether the record's callback is that one: the same owner and method.
bool has_callback(const file_loader_data& in_record, const engine::any_callback& in_callback) {
    return std::visit([&](const auto& in_held) { return in_held.same_as(in_callback); }, in_record.callback);
}

} // namespace

file_loader::img_result file_loader::load_img(const std::string& in_url, img_callback in_callback,
                                              fail_callback in_fail_callback, bool in_is_dispose_after_complete) {
    if (in_url.empty()) return RESULT_FAIL;
    // A picture in memory stays there, whatever this request asks.
    if (check_img_exist(in_url, in_callback)) return RESULT_IMG_EXIST;
    if (check_img_loading(in_url)) {
        // A waiter keeps only its path and callback: a failed read leaves it waiting for the next one.
        ready_vec_.push_back(file_loader_data{.type = TYPE_IMG, .url = in_url, .callback = std::move(in_callback)});
        return RESULT_ADD_READY_VEC;
    }
    start_read({.type = TYPE_IMG,
                .url = in_url,
                .callback = std::move(in_callback),
                .fail_callback = std::move(in_fail_callback),
                .is_dispose_after_complete = in_is_dispose_after_complete});
    return RESULT_LOADING_OK;
}

bool file_loader::load(unsigned in_type, const std::string& in_url, bytes_callback in_callback,
                       fail_callback in_fail_callback) {
    if (in_url.empty()) return false;
    start_read({.type = in_type,
                .url = in_url,
                .callback = std::move(in_callback),
                .fail_callback = std::move(in_fail_callback)});
    return true;
}

int file_loader::start_read(file_loader_data in_record) {
    const int loader = new_loader();
    in_record.loader_obj = loader;
    const std::string url = in_record.url;
    const bool is_picture = in_record.type == TYPE_IMG;
    loading_vec_.push_back(std::move(in_record));
    engine::load_asset(url, {this, [this, loader, url, is_picture](const std::string* in_bytes) {
                                 if (!in_bytes) return onFailLoad(loader, "missing file: " + url);
                                 // A file is read whole: one report of its progress, then its completion.
                                 const auto size = static_cast<double>(in_bytes->size());
                                 onProgress(size, size);
                                 if (!is_picture) return onCompleteLoad(loader, *in_bytes);
                                 // A file that cannot be decoded fails as an unreadable one does.
                                 engine::texture* const picture = engine::texture::from_bytes(*in_bytes, url);
                                 if (!picture) return onFailLoad(loader, "corrupt picture: " + url);
                                 onCompleteLoad(loader, engine::ref<engine::texture>(picture));
                             }});
    return loader;
}

bool file_loader::check_img_exist(const std::string& in_url, const img_callback& in_callback) {
    const auto cached = bitmap_dic_.find(in_url);
    if (cached == bitmap_dic_.end()) return false;
    try {
        in_callback(in_url, share(*cached->second));
    } catch (const std::exception& in_error) {
        trace(std::string("check_img_exist error : ") + in_error.what());
    }
    return true;
}

bool file_loader::check_img_loading(const std::string& in_url) const {
    return std::ranges::any_of(loading_vec_,
                               [&](const file_loader_data& in_record) { return in_record.url == in_url; });
}

void file_loader::onCompleteLoad(int in_loader, const content& in_content) {
    // iOS ends an application that touches the GPU while it is in the background.
    const auto& vexel = game_manager::getInstance().vexel;
    if (enums::is_ios() && (!vexel || !vexel->is_started())) {
        engine::set_timeout({this, [this, in_loader, held = in_content] { onCompleteLoad(in_loader, held); }},
                            BACKGROUND_RETRY_MS);
        return;
    }
    const file_loader_data* const found = get_loading_data(in_loader);
    if (!found) return;
    // The callbacks may ask for more files, which moves the records.
    const file_loader_data record = *found;
    try {
        if (record.type == TYPE_IMG) {
            complete_load_img(record, in_content);
        } else if (const auto* const callback = std::get_if<bytes_callback>(&record.callback)) {
            (*callback)(record.url, std::get_if<std::string>(&in_content));
        }
    } catch (const std::exception& in_error) {
        const std::string fault = std::string("onCompleteLoad error : ") + in_error.what();
        trace("onCompleteLoad error : " + record.url);
        trace(fault);
        debug_msg(fault);
        if (conf::is_debug()) throw std::runtime_error("file loader error!");
        return;
    }
    remove_loading_data(in_loader);
}

void file_loader::complete_load_img(const file_loader_data& in_record, const content& in_content) {
    const auto* const held = std::get_if<engine::ref<engine::texture>>(&in_content);
    // Content that is no picture answers nobody; its record goes, its waiters stay.
    if (!held || !*held) return;
    engine::texture* const made = held->get();
    bitmap_dic_[in_record.url] = made;
    if (const auto* const callback = std::get_if<img_callback>(&in_record.callback)) {
        (*callback)(in_record.url, share(*made));
    }
    dispatch_ready_vec(in_record.url, *made);
    if (in_record.is_dispose_after_complete) dispose_img(in_record.url);
}

// The waiters of the path in their order; a slot served is emptied, and the list is dropped once all are.
void file_loader::dispatch_ready_vec(const std::string& in_url, const engine::texture& in_picture) {
    for (std::size_t at = 0; at < ready_vec_.size(); ++at) {
        if (!ready_vec_[at] || ready_vec_[at]->url != in_url) continue;
        // A copy: the callback may ask for more pictures, which may move the list.
        const file_loader_data waiter = *ready_vec_[at];
        if (const auto* const callback = std::get_if<img_callback>(&waiter.callback)) {
            (*callback)(in_url, share(in_picture));
        }
        ready_vec_[at].reset();
    }
    if (std::ranges::none_of(ready_vec_, [](const auto& in_slot) { return in_slot.has_value(); })) ready_vec_ = {};
}

void file_loader::onFailLoad(int in_loader, const std::string& in_reason) {
    debug_msg("onFailLoad : " + in_reason);
    trace("onFailLoad : " + in_reason);
    const file_loader_data* const found = get_loading_data(in_loader);
    if (!found) return;
    const std::string url = found->url;
    debug_msg("onFailLoad : " + url);
    trace("onFailLoad : " + url);
    const fail_callback failed = found->fail_callback;
    // Told while its record is still in flight: a request for the path made in the failure callback waits.
    failed(url);
    remove_loading_data(in_loader);
}

void file_loader::onProgress(double in_loaded, double in_total) { dispatch_event(EVENT_PROGRESS, in_loaded, in_total); }

const file_loader_data* file_loader::get_loading_data(int in_loader) const {
    const auto found = std::ranges::find(loading_vec_, in_loader, &file_loader_data::loader_obj);
    return found == loading_vec_.end() ? nullptr : &*found;
}

void file_loader::remove_loading_data(int in_loader) {
    const auto found = std::ranges::find(loading_vec_, in_loader, &file_loader_data::loader_obj);
    if (found == loading_vec_.end()) return;
    found->clear();
    loading_vec_.erase(found);
}

// The pixels live on under the pictures handed out, as an upload to the screen would.
bool file_loader::dispose_img(const std::string& in_url) { return bitmap_dic_.erase(in_url) > 0; }

bool file_loader::reset_callback(const engine::any_callback& in_callback) {
    for (file_loader_data& record : loading_vec_) {
        if (has_callback(record, in_callback)) record.reset_callback();
    }
    for (std::optional<file_loader_data>& waiter : ready_vec_) {
        if (waiter && has_callback(*waiter, in_callback)) waiter->reset_callback();
    }
    return true;
}

} // namespace packbound
