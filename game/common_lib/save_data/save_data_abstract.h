#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/common_lib/save_data/local_obj.h"

#include <string>

namespace packbound::common_lib::save_data {

/// A piece of player state that outlives the program, kept as encrypted JSON in a local store of its own.
/// A save object is a singleton that overrides `set_info` and `make_info_obj` and has a row in
/// game/logic/save_data/save_obj_info_manager.cpp; any other operation may be overridden too. Most only wrap one
/// manager: see manager_save_data.h.
class save_data_abstract : public engine::event_dispatcher {
public:
    static constexpr const char* KEY_ENCRYPT = "e";

    explicit save_data_abstract(std::string in_data_name) : data_name_(std::move(in_data_name)) {}

    /// Applies the local store. A value that cannot be decoded is copied aside, and the state stays as it was.
    virtual bool load();
    virtual bool load_internal(const std::string& in_text, bool in_use_crypt = true);
    virtual bool load_using_obj(const engine::json& in_info);

    /// Takes over a stored object; refuses none at all (false), changing nothing.
    virtual bool set_info(const engine::json&) { return false; }
    /// The present state as a plain object.
    virtual engine::json make_info_obj() { return {}; }
    virtual bool is_enable_save() { return true; }
    virtual bool refresh_time() { return true; }

    /// Writes the whole object. Unless forced, it is refused until the saves have been loaded at start-up.
    virtual bool save(bool in_force = false);
    virtual engine::json make_info() { return make_info_obj(); }
    virtual std::string make_save_str(bool in_use_crypt = true);
    virtual bool save_local(std::string in_text);

    // The cloud copy holds all save objects in one file (save_data_manager), so none travels alone.
    virtual bool save_to_cloud(const std::string&) { return false; }
    virtual bool load_from_cloud() { return false; }
    virtual void loaded_from_cloud(const std::string& in_text);
    virtual bool reset_local();

    virtual const std::string& data_name() const { return data_name_; }
    virtual const std::string& data_name_uid() const { return data_name_; }

private:
    std::string data_name_;
    /// The accessor of its local store, made with it.
    local_obj local_obj_;
};

/// Whether the object's local store holds a value.
bool has_local_store(const save_data_abstract& in_object);

} // namespace packbound::common_lib::save_data
