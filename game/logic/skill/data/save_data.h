#pragma once

#include "game/common_lib/save_data/save_data_abstract.h"

namespace packbound::logic::skill::data {

/// The owned skills and their "new" marks.
class save_data : public common_lib::save_data::save_data_abstract, public engine::singleton<save_data> {
public:
    save_data() : save_data_abstract("skill_data") {}

    bool set_info(const engine::json& in_info) override;
    engine::json make_info_obj() override;
};

} // namespace packbound::logic::skill::data
