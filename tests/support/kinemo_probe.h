#pragma once

#include <string>

#include "game/common_lib/kinemo_loader/kinemo_factory.h"

namespace packbound {

struct kinemo_probe {
    /// The users the factory counts for a name; 0 without a count.
    static int user_count(const std::string& in_name) {
        const auto& counts = kinemo_factory::getInstance().loaded_count_dic_;
        const auto found = counts.find(in_name);
        return found == counts.end() ? 0 : found->second;
    }
};

} // namespace packbound
