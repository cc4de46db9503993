/*
 * Moves one piece of player state between its manager and an encrypted text in the local store.
 * Loading decrypts, parses and hands the object to set_info; saving takes make_info_obj, dumps,
 * encrypts and stores it. Text from the cloud goes through the same decoding and is then written
 * back locally. What the state consists of is left to the overrides of set_info and make_info_obj.
 */
#include "game/common_lib/save_data/save_data_abstract.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/util/util_crypt.h"

#include <exception>

namespace packbound::common_lib::save_data {
namespace {

using logic::util::util_crypt;

/// Keeps an undecodable value from being lost to the next save. Each different one gets a key of its own.
void copy_aside(const std::string& in_name, const std::string& in_text) {
    // Takes the first key that is free or already holds this text. If ".damaged-1" holds A, then B
    // goes to ".damaged-2", while A arriving again reuses ".damaged-1" and adds no key.
    for (int number = 1;; ++number) {
        const std::string key = std::string(save_data_abstract::KEY_ENCRYPT) + ".damaged-" + std::to_string(number);
        const std::string kept = local_obj::load(in_name, enums::SHARE_OBJECT_PATH, key);
        if (!kept.empty() && kept != in_text) continue;
        local_obj::save(in_name, enums::SHARE_OBJECT_PATH, key, in_text);
        return;
    }
}

} // namespace

// An error while reading or applying the store fails the load; it goes no further.
bool save_data_abstract::load() {
    try {
        const std::string text = local_obj_.load(data_name_uid(), enums::SHARE_OBJECT_PATH, KEY_ENCRYPT);
        if (load_internal(text)) return true;
        // Empty text means that nothing was stored, so there is nothing to keep.
        if (!text.empty()) copy_aside(data_name_uid(), text);
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool save_data_abstract::load_internal(const std::string& in_text, bool in_use_crypt) {
    if (in_text.empty()) return false;
    const std::string json_text = in_use_crypt ? util_crypt::getInstance().decrypt(in_text) : in_text;
    if (json_text.empty()) return false;
    const auto info = engine::json::parse(json_text);
    // The order matters: set_info runs only on text that parsed to an object, so an array such as
    // "[1]" is refused before it can touch the state.
    return info && info->is_object() && set_info(*info);
}

bool save_data_abstract::load_using_obj(const engine::json& in_info) {
    return in_info.is_object() && set_info(in_info);
}

bool save_data_abstract::save(bool in_force) {
    // Before the start-up load the managers do not yet hold the stored state, and saving then
    // would overwrite it. Forcing skips is_enable_save as well.
    if (!in_force && !(game_manager::getInstance().did_load_saved_data() && is_enable_save())) return false;
    // Comes before the text is made, so that whatever an override refreshes is part of what gets
    // written.
    refresh_time();
    std::string text = make_save_str();
    // A store that cannot take the value is no success.
    return !text.empty() && save_local(std::move(text));
}

std::string save_data_abstract::make_save_str(bool in_use_crypt) {
    const engine::json info = make_info_obj();
    // A null object becomes empty text, which save refuses, leaving the stored value in place.
    if (info.is_null()) return {};
    return in_use_crypt ? util_crypt::getInstance().encrypt(info.dump()) : info.dump();
}

bool save_data_abstract::save_local(std::string in_text) {
    return local_obj_.save(data_name_uid(), enums::SHARE_OBJECT_PATH, KEY_ENCRYPT, std::move(in_text));
}

bool has_local_store(const save_data_abstract& in_object) {
    return !local_obj::load(in_object.data_name_uid(), enums::SHARE_OBJECT_PATH, save_data_abstract::KEY_ENCRYPT)
                .empty();
}

bool save_data_abstract::reset_local() {
    return local_obj_.save(data_name(), enums::SHARE_OBJECT_PATH, KEY_ENCRYPT, util_crypt::getInstance().encrypt("{}"));
}

void save_data_abstract::loaded_from_cloud(const std::string& in_text) {
    // Accepted cloud text is saved by force, as this may happen before the start-up load is done.
    // If it is refused, the local store is applied instead; listeners get the event either way.
    if (load_internal(in_text))
        save(true);
    else
        load();
    dispatch_event(EventIDManager::EVENT_LOADED_DATA, engine::json::object());
}

} // namespace packbound::common_lib::save_data
