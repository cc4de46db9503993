/*
 * Translates a name, path and key into an entry of the engine's store, through the same naming
 * rule for reading and writing.
 */
#include "game/common_lib/save_data/local_obj.h"

#include "engine/runtime/store.h"
#include "game/logic/enums.h"

namespace packbound::common_lib::save_data {
namespace {

// The shared path adds no prefix. With another path "p", the name "item_data" becomes
// "p/item_data".
std::string stored_name(const std::string& in_name, const std::string& in_path) {
    return in_path == enums::SHARE_OBJECT_PATH ? in_name : in_path + "/" + in_name;
}

} // namespace

std::string local_obj::load(const std::string& in_name, const std::string& in_path, const std::string& in_key) {
    const std::string* const text = engine::store::getInstance().get(stored_name(in_name, in_path), in_key);
    // A missing value and a stored empty text look the same to the caller.
    return text ? *text : std::string();
}

bool local_obj::save(const std::string& in_name, const std::string& in_path, const std::string& in_key,
                     std::string in_text) {
    return engine::store::getInstance().put(stored_name(in_name, in_path), in_key, std::move(in_text));
}

} // namespace packbound::common_lib::save_data
