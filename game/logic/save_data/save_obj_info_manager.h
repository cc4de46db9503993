#pragma once

#include "engine/runtime/singleton.h"

#include <string>
#include <vector>

namespace packbound::common_lib::save_data {
class save_data_abstract;
}

namespace packbound::logic::save_data {

/// A save object and the name of its member in the cloud copy.
struct save_obj_info {
    std::string key;
    common_lib::save_data::save_data_abstract* instance;
};

/// Every save object, in the order in which they are loaded and saved. The rows are in game/app/save_objects.cpp.
class save_obj_info_manager : public engine::singleton<save_obj_info_manager> {
public:
    save_obj_info_manager();

    const std::vector<save_obj_info>& items() const { return items_; }

private:
    template <class SaveData> void add(const char* in_key) { items_.push_back({in_key, &SaveData::getInstance()}); }

    std::vector<save_obj_info> items_;
};

} // namespace packbound::logic::save_data
