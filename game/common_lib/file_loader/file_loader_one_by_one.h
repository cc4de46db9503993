#pragma once

#include <deque>
#include <optional>

#include "game/common_lib/file_loader/file_loader.h"

namespace packbound {

/// One queued picture, fixed when made.
class file_loader_one_by_one_data {
public:
    file_loader_one_by_one_data(std::string in_category, std::string in_url, file_loader::img_callback in_callback,
                                bool in_is_dispose_after_complete)
        : category_(std::move(in_category)), url_(std::move(in_url)), callback_(std::move(in_callback)),
          is_dispose_after_complete_(in_is_dispose_after_complete) {}

    const std::string& category() const { return category_; }
    const std::string& url() const { return url_; }
    const file_loader::img_callback& callback() const { return callback_; }
    bool is_dispose_after_complete() const { return is_dispose_after_complete_; }

private:
    std::string category_;
    std::string url_;
    file_loader::img_callback callback_;
    bool is_dispose_after_complete_;
};

/// Loads the pictures of long lists one after another, so that they do not all land in one frame.
class file_loader_one_by_one : public engine::object, public engine::singleton<file_loader_one_by_one> {
public:
    /// Queues a picture; a repeated request moves to the back. A picture that cannot be loaded is dropped without a
    /// call. Unless asked to dispose it, the loader keeps the picture.
    bool add_load_img(const std::string& in_category, const std::string& in_url, file_loader::img_callback in_callback,
                      bool in_is_dispose_after_complete = false);
    bool remove_item(const std::string& in_url, const file_loader::img_callback& in_callback);
    /// Drops every entry; true.
    bool reset();
    /// Drops a view's pending pictures; false when the queue is empty.
    bool reset_category(const std::string& in_category);

private:
    void start_load();
    void onLoadedImg(const std::string& in_url, engine::texture* in_picture);
    /// Takes out the first entry of that picture, wherever it stands.
    std::optional<file_loader_one_by_one_data> pop_item(const std::string& in_url);
    void load_again();
    void onFailLoadedImg(const std::string& in_url);

    std::deque<file_loader_one_by_one_data> data_vec_;
    bool is_loading_ = false;
    /// Milliseconds between an answer and the next load.
    static constexpr double LOAD_INTERVAL = 20;
    /// Declared for a limit of failures; none is counted.
    static constexpr int MAX_FAIL_COUNT = 5;
};

} // namespace packbound
