#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "engine/vexel/texture.h"

namespace packbound {

/// Reads the game's packaged files by path. A callback gets the path and the content; a file that cannot be read is
/// reported as a problem and answered through the request's failure callback, with the path.
class file_loader : public engine::event_dispatcher, public engine::singleton<file_loader> {
public:
    using img_callback = engine::callback<const std::string&, engine::texture*>;
    using bytes_callback = engine::callback<const std::string&, const std::string*>;
    using fail_callback = engine::callback<const std::string&>;

    enum img_result { RESULT_IMG_EXIST, RESULT_ADD_READY_VEC, RESULT_LOADING_OK, RESULT_FAIL = 99 };
    /// What a request reads. A movie has no reader here: nothing packages one.
    enum load_type : unsigned { TYPE_IMG, TYPE_SWF, TYPE_OBJ, TYPE_JSON, TYPE_FONT };

    /// Sent for every file that has arrived, with the bytes loaded and the bytes in total: a file is read whole.
    static constexpr engine::event<double, double> EVENT_PROGRESS{"progress"};

    /// Requests for one picture share one load, and one that is in memory is handed over inside this call. Each
    /// callback gets a picture of its own over the same pixels. The picture stays in memory until `dispose_img`, which
    /// the request that started the load asks for right after its answers when `in_is_dispose_after_complete` is set.
    /// A picture that cannot be read or decoded calls the failure callback of each request that gave one, so that no
    /// screen waits for it for ever; a request without one waits for the next load of that path.
    img_result load_img(const std::string& in_url, img_callback in_callback, fail_callback in_fail_callback = nullptr,
                        bool in_is_dispose_after_complete = true);
    bool dispose_img(const std::string& in_url);

    /// A whole file as bytes. False, and no call, for an empty path. Two requests are two reads.
    bool load_obj(const std::string& in_url, bytes_callback in_callback, fail_callback in_fail_callback = nullptr);
    /// A whole file as text, not decoded; as `load_obj`.
    bool load_json(const std::string& in_url, bytes_callback in_callback, fail_callback in_fail_callback = nullptr) {
        return load_obj(in_url, std::move(in_callback), std::move(in_fail_callback));
    }
    /// A font package, as its bytes; as `load_obj`. Start-up waits on the font, so a missing one is answered too.
    bool load_font(const std::string& in_url, bytes_callback in_callback, fail_callback in_fail_callback = nullptr) {
        return load_obj(in_url, std::move(in_callback), std::move(in_fail_callback));
    }

    /// Detaches that callback (the same owner and method) from every pending request, with its failure callback; true.
    /// The loads go on. A callback whose owner is disposed needs no detaching.
    bool reset_callback(const engine::any_callback& in_callback);

private:
    struct request {
        bytes_callback callback;
        fail_callback fail;
    };
    struct img_waiter {
        img_callback callback;
        fail_callback fail;
    };
    void on_read(int in_request, const std::string& in_url, const std::string* in_bytes);
    void on_img_read(const std::string& in_url, const std::string& in_bytes, bool in_is_dispose_after_complete);
    void on_img_fail(const std::string& in_url);

    std::map<int, request> requests_;
    int next_request_ = 0;
    std::set<std::string> img_loading_;
    std::map<std::string, std::vector<img_waiter>> img_waiters_;
    std::map<std::string, engine::ref<engine::texture>> bitmap_dic_;
};

} // namespace packbound
