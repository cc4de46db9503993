#pragma once

#include "game/common_lib/save_data/save_data_abstract.h"

#include <algorithm>

namespace packbound::common_lib::save_data {

/// A text literal as a template argument.
template <std::size_t Size> struct store_name {
    constexpr store_name(const char (&in_text)[Size]) { std::copy_n(in_text, Size, text); }
    char text[Size];
};

/// The usual save object, {"i": what one manager saves}:
///     using save_data = common_lib::save_data::manager_save_data<"item_data", item_manager>;
/// The manager is a singleton with `load(const json&)` and `json save()`. A manager that fills several stores takes the
/// `Keys` too, as in `load(kind, json)` and `save(kind)`. An object without "i" changes nothing; no object at all is
/// refused.
/// A collection has `load_info` and `save_info` instead, and is handed a missing "i" too, as null; one that keeps
/// the conversions of its stores apart as `load_info2` and `save_info2` is read and written through those.
template <store_name Name, class Manager, auto... Keys>
class manager_save_data : public save_data_abstract,
                          public engine::singleton<manager_save_data<Name, Manager, Keys...>> {
public:
    /// The store's name, and the key of the manager's record in it.
    static constexpr const char* DATA_NAME = Name.text;
    static constexpr const char* KEY_INFO = "i";

    manager_save_data() : save_data_abstract(DATA_NAME) {}

    bool set_info(const engine::json& in_info) override {
        if (in_info.is_null()) return false;
        if constexpr (IS_SPLIT_COLLECTION) {
            Manager::getInstance().load_info2(Keys..., in_info[KEY_INFO]);
        } else if constexpr (IS_COLLECTION) {
            Manager::getInstance().load_info(Keys..., in_info[KEY_INFO]);
        } else if (in_info.has(KEY_INFO)) {
            Manager::getInstance().load(Keys..., in_info[KEY_INFO]);
        }
        return true;
    }

    engine::json make_info_obj() override {
        engine::json info;
        if constexpr (IS_SPLIT_COLLECTION) {
            info.set(KEY_INFO, Manager::getInstance().save_info2(Keys...));
        } else if constexpr (IS_COLLECTION) {
            info.set(KEY_INFO, Manager::getInstance().save_info(Keys...));
        } else {
            info.set(KEY_INFO, Manager::getInstance().save(Keys...));
        }
        return info;
    }

private:
    static constexpr bool IS_COLLECTION = requires(Manager & manager) { manager.save_info(Keys...); };
    static constexpr bool IS_SPLIT_COLLECTION = requires(Manager & manager) { manager.save_info2(Keys...); };
};

} // namespace packbound::common_lib::save_data
