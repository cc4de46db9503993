#pragma once

#include "engine/runtime/singleton.h"

#include <string>
#include <vector>

namespace packbound::common_lib::save_data {
class save_data_abstract;
}

namespace packbound::logic::save_data {

/// A save object and the name of its member in the cloud copy; fixed once made.
class save_obj_info {
public:
    save_obj_info(std::string in_key, common_lib::save_data::save_data_abstract* in_instance)
        : key_(std::move(in_key)), instance_(in_instance) {}

    const std::string& key() const { return key_; }
    common_lib::save_data::save_data_abstract* instance() const { return instance_; }

private:
    std::string key_;
    common_lib::save_data::save_data_abstract* instance_;
};

/// Every save object, in the order in which they are loaded and saved. The rows are in save_obj_info_manager.cpp.
class save_obj_info_manager : public engine::singleton<save_obj_info_manager> {
public:
    save_obj_info_manager();

    const std::vector<save_obj_info>& items() const { return items_; }

private:
    /// False for an empty key or a missing save object, which the list then lacks.
    bool add_item(const std::string& in_key, common_lib::save_data::save_data_abstract* in_instance) {
        if (in_key.empty() || !in_instance) return false;
        items_.emplace_back(in_key, in_instance);
        return true;
    }

    std::vector<save_obj_info> items_;
};

} // namespace packbound::logic::save_data
