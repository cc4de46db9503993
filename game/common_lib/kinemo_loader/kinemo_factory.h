#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kinemo/armature.h"
#include "engine/runtime/singleton.h"
#include "game/common_lib/kinemo_loader/armature_data.h"

namespace packbound {

namespace common_lib::kinemo_loader {

/// One request to the factory: the name to parse or wait for, and the handler, which may be empty.
class load_data {
public:
    using armature_callback = engine::callback<const armature_data*>;

    load_data(std::string in_name, armature_callback in_callback)
        : name_(std::move(in_name)), callback_(std::move(in_callback)) {}
    const std::string& name() const { return name_; }
    const armature_callback& callback() const { return callback_; }

private:
    std::string name_;
    armature_callback callback_;
};

} // namespace common_lib::kinemo_loader

/// The address of a skeleton file such as "kinemo/game_ui/select_arrow".
std::string kinemo_file_url(std::string_view in_filename);

/// Parses each skeleton file once, under its base name, and builds every requester an armature of its own from it.
/// Each delivery counts as one user of the name; the data is freed when the last one lets go.
class kinemo_factory : public engine::object, public engine::singleton<kinemo_factory> {
public:
    /// Receives a stopped armature, built by `ui::util::kinemo::util::set_armature`, or null when the bytes are no
    /// skeleton.
    using armature_callback = common_lib::kinemo_loader::load_data::armature_callback;

    /// Parses the bytes unless the name is known already; forced, in any case. False for an empty name.
    bool load_data_using_byte_array(const std::string& in_name, std::string_view in_bytes,
                                    armature_callback in_callback, bool in_is_load_force = false);
    /// Answers at once for a parsed name, or later for one being parsed. False when the caller must fetch the file.
    bool check_preloading(const std::string& in_name, armature_callback in_callback);
    /// One user of `in_key` lets go, or all at once when forced. True when the data of `in_armature_name` is gone;
    /// every caller names the same twice.
    bool remove_data(const std::string& in_key, const std::string& in_armature_name, bool in_is_force = false);

    /// A new, uncounted armature built from the skeleton data parsed under `in_data_name`, or null.
    engine::kinemo::armature* build_armature(const std::string& in_armature_name,
                                             const std::string& in_data_name) const;
    /// The picture `in_texture_name` of the atlas parsed under `in_atlas_name`, which a body puts on a bone; null
    /// when that atlas is not held or lacks it.
    const engine::kinemo::picture* get_texture_display(const std::string& in_atlas_name,
                                                       std::string_view in_texture_name) const;

private:
    friend struct kinemo_probe;

    using load_data = common_lib::kinemo_loader::load_data;

    void on_parsed(const std::string& in_name, engine::kinemo::skeleton_data* in_data);
    void serve_waiters(const std::string& in_name, bool in_is_parsed);
    void add_user(const std::string& in_name);
    void call_back(const std::string& in_name, const armature_callback& in_callback) const;

    /// One entry per parse in flight: the requester whose bytes started it.
    std::vector<load_data> loading_vec_;
    /// One slot per request waiting for a name in flight; served slots stay empty until all are.
    std::vector<std::optional<load_data>> ready_vec_;
    /// The names parsed and delivered, and their users.
    std::map<std::string, std::string> loaded_dic_;
    std::map<std::string, int> loaded_count_dic_;
    /// The skeleton data with its pictures, by the name it was parsed under.
    std::map<std::string, engine::ref<engine::kinemo::skeleton_data>> data_dic_;
};

} // namespace packbound
