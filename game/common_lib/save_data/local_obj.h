#pragma once

#include <string>

namespace packbound::common_lib::save_data {

/// Reaches the named persistent objects of the device's store.
class local_obj {
public:
    /// The text under the key; empty when there is none.
    static std::string load(const std::string& in_name, const std::string& in_path, const std::string& in_key);
    /// The text is committed at the end of this turn. False while the store cannot be written.
    static bool save(const std::string& in_name, const std::string& in_path, const std::string& in_key,
                     std::string in_text);
};

} // namespace packbound::common_lib::save_data
