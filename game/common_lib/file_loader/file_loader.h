#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "engine/vexel/texture.h"

namespace packbound {

/// One request to the file loader: what it reads, its path, the read that answers it and whom it tells.
struct file_loader_data {
    using img_callback = engine::callback<const std::string&, engine::texture*>;
    using bytes_callback = engine::callback<const std::string&, const std::string*>;

    unsigned type = 0;
    std::string url;
    /// The read whose answer belongs to this record; none (-1) for a picture request that waits for another's read.
    int loader_obj = -1;
    /// A picture's callback, or that of bytes and text.
    std::variant<img_callback, bytes_callback> callback;
    engine::callback<const std::string&> fail_callback;
    bool is_dispose_after_complete = false;

    void reset_callback();
    void clear();
};

/// Reads the game's packaged files by path. A callback gets the path and the content; a file that cannot be read is
/// answered through the failure callback of the request that started its read, with the path.
class file_loader : public engine::event_dispatcher, public engine::singleton<file_loader> {
public:
    using img_callback = file_loader_data::img_callback;
    using bytes_callback = file_loader_data::bytes_callback;
    using fail_callback = engine::callback<const std::string&>;

    /// What a request reads.
    enum load_type : unsigned { TYPE_IMG, TYPE_SWF, TYPE_OBJ, TYPE_JSON, TYPE_FONT };
    enum img_result : unsigned { RESULT_IMG_EXIST, RESULT_ADD_READY_VEC, RESULT_LOADING_OK, RESULT_FAIL = 99 };

    /// Requests for one path share one read, and a picture in memory is handed over inside this call. Each callback
    /// gets a picture of its own over the same pixels. The picture stays in memory until `dispose_img`, which the
    /// request that started the read asks for right after its answers when `in_is_dispose_after_complete` is set.
    /// A picture that cannot be read calls the failure callback of the request that started the read; the requests
    /// waiting for it wait for the next read of that path.
    img_result load_img(const std::string& in_url, img_callback in_callback, fail_callback in_fail_callback,
                        bool in_is_dispose_after_complete);

    /// A whole file as text, not decoded. False, and no call, for an empty path. Two requests are two reads.
    bool load_json(const std::string& in_url, bytes_callback in_callback, fail_callback in_fail_callback = nullptr) {
        return load(TYPE_JSON, in_url, std::move(in_callback), std::move(in_fail_callback));
    }
    /// A whole file as bytes; as `load_json`.
    bool load_obj(const std::string& in_url, bytes_callback in_callback, fail_callback in_fail_callback = nullptr) {
        return load(TYPE_OBJ, in_url, std::move(in_callback), std::move(in_fail_callback));
    }
    /// A font package, as its bytes; as `load_json`. Start-up waits on the font, so a missing one is answered too.
    bool load_font(const std::string& in_url, bytes_callback in_callback, fail_callback in_fail_callback = nullptr) {
        return load(TYPE_FONT, in_url, std::move(in_callback), std::move(in_fail_callback));
    }
    /// A movie file, handed over as its bytes; as `load_json`, without a failure callback.
    bool load_swf(const std::string& in_url, bytes_callback in_callback) {
        return load(TYPE_SWF, in_url, std::move(in_callback), nullptr);
    }
    bool dispose_img(const std::string& in_url);

    /// Detaches that callback (the same owner and method) from every pending request, with its failure callback; true.
    /// The reads go on. A callback whose owner is disposed needs no detaching.
    bool reset_callback(const engine::any_callback& in_callback);

    /// Sent for every file that has arrived, with the bytes loaded and the bytes in total: a file is read whole.
    static constexpr engine::event<double, double> EVENT_PROGRESS{"progress"};

private:
    /// What a read brings: a picture, decoded as it arrives, or the file's bytes.
    using content = std::variant<engine::ref<engine::texture>, std::string>;

    bool load(unsigned in_type, const std::string& in_url, bytes_callback in_callback, fail_callback in_fail_callback);
    int start_read(file_loader_data in_record);
    bool check_img_exist(const std::string& in_url, const img_callback& in_callback);
    bool check_img_loading(const std::string& in_url) const;
    void onCompleteLoad(int in_loader, const content& in_content);
    void onFailLoad(int in_loader, const std::string& in_reason);
    void onProgress(double in_loaded, double in_total);
    void complete_load_img(const file_loader_data& in_record, const content& in_content);
    void dispatch_ready_vec(const std::string& in_url, const engine::texture& in_picture);
    const file_loader_data* get_loading_data(int in_loader) const;
    void remove_loading_data(int in_loader);

    std::vector<file_loader_data> loading_vec_;
    std::vector<std::optional<file_loader_data>> ready_vec_;
    std::map<std::string, engine::ref<engine::texture>> bitmap_dic_;
};

} // namespace packbound
