#pragma once

#include "game/common_lib/save_data/save_data_abstract.h"

namespace packbound::obj::pet::logic::data {

/// The owned pets, the team and the reserve.
class save_data : public common_lib::save_data::save_data_abstract, public engine::singleton<save_data> {
public:
    save_data() : save_data_abstract("pet_data") {}

    bool set_info(const engine::json& in_info) override;
    engine::json make_info_obj() override;
};

} // namespace packbound::obj::pet::logic::data

namespace packbound::obj {
using pet_save_data = pet::logic::data::save_data;
} // namespace packbound::obj
