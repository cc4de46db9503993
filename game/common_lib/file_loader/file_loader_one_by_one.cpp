#include "game/common_lib/file_loader/file_loader_one_by_one.h"

#include <algorithm>

#include "engine/runtime/timer.h"
#include "game/logic/log/log.h"

namespace packbound {

bool file_loader_one_by_one::add_load_img(const std::string& in_category, const std::string& in_url,
                                          file_loader::img_callback in_callback, bool in_is_dispose_after_complete) {
    if (in_url.empty() || !in_callback) return false;
    remove_item(in_url, in_callback);
    data_vec_.emplace_back(in_category, in_url, std::move(in_callback), in_is_dispose_after_complete);
    start_load();
    return true;
}

bool file_loader_one_by_one::remove_item(const std::string& in_url, const file_loader::img_callback& in_callback) {
    const auto found = std::ranges::find_if(data_vec_, [&](const file_loader_one_by_one_data& in_entry) {
        return in_entry.url() == in_url && in_entry.callback().same_as(in_callback);
    });
    if (found == data_vec_.end()) return false;
    data_vec_.erase(found);
    logic::log::log::getInstance().print_trace("file_loader_one_by_one", "one by one remove item : " + in_url);
    return true;
}

bool file_loader_one_by_one::reset() {
    data_vec_.clear();
    is_loading_ = false;
    return true;
}

bool file_loader_one_by_one::reset_category(const std::string& in_category) {
    if (data_vec_.empty()) return false;
    if (std::erase_if(data_vec_, [&](const file_loader_one_by_one_data& in_entry) {
            return in_entry.category() == in_category;
        }) > 0) {
        // The head starts at once, even while its own load is still out.
        is_loading_ = false;
        start_load();
    }
    return true;
}

void file_loader_one_by_one::start_load() {
    if (is_loading_ || data_vec_.empty()) return;
    is_loading_ = true;
    // A cached picture answers inside the request and takes the head out of the queue.
    const std::string url = data_vec_.front().url();
    file_loader::getInstance().load_img(url, {this, &file_loader_one_by_one::onLoadedImg},
                                        {this, &file_loader_one_by_one::onFailLoadedImg},
                                        data_vec_.front().is_dispose_after_complete());
}

void file_loader_one_by_one::onLoadedImg(const std::string& in_url, engine::texture* in_picture) {
    is_loading_ = false;
    if (data_vec_.empty()) return;
    // One answer serves one entry; a later entry of the same picture takes its own turn, mostly from memory.
    if (const std::optional<file_loader_one_by_one_data> served = pop_item(in_url))
        served->callback()(in_url, in_picture);
    engine::set_timeout({this, &file_loader_one_by_one::load_again}, LOAD_INTERVAL);
}

std::optional<file_loader_one_by_one_data> file_loader_one_by_one::pop_item(const std::string& in_url) {
    const auto found = std::ranges::find(data_vec_, in_url, &file_loader_one_by_one_data::url);
    if (found == data_vec_.end()) return std::nullopt;
    file_loader_one_by_one_data item = std::move(*found);
    data_vec_.erase(found);
    return item;
}

void file_loader_one_by_one::load_again() {
    is_loading_ = false;
    start_load();
}

void file_loader_one_by_one::onFailLoadedImg(const std::string& in_url) {
    is_loading_ = false;
    if (data_vec_.empty()) return;
    // Nobody is told: the entry goes, and the next one takes its turn.
    pop_item(in_url);
    engine::set_timeout({this, &file_loader_one_by_one::load_again}, LOAD_INTERVAL);
}

} // namespace packbound
