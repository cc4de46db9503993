#pragma once

#include "game/common_lib/save_data/save_data_abstract.h"

namespace packbound::obj {

/// The owned pets, the team and the reserve.
class pet_save_data : public common_lib::save_data::save_data_abstract, public engine::singleton<pet_save_data> {
public:
    pet_save_data() : save_data_abstract("pet_data") {}

    bool set_info(const engine::json& in_info) override;
    engine::json make_info_obj() override;
};

} // namespace packbound::obj
