#pragma once

#include "game/common_lib/save_data/save_data_abstract.h"

namespace packbound::logic::dress::full_set::data {

/// Keeps the owned full sets and which of them is in use.
class save_data : public common_lib::save_data::save_data_abstract, public engine::singleton<save_data> {
public:
    save_data() : save_data_abstract("fullset_data") {}

    engine::json make_info_obj() override;
    bool set_info(const engine::json& in_info) override;
};

} // namespace packbound::logic::dress::full_set::data
