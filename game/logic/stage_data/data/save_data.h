/*
 * Ties the campaign records of each difficulty to a store of its own. The save objects hold no
 * records themselves: set_info hands loaded ones to stage_data_info_manager and make_info_obj
 * collects them from it, both for the fixed Level, so one difficulty can be saved without the
 * others.
 */
#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"

namespace packbound::logic::stage_data::data {

using common_lib::save_data::manager_save_data;

/// The stage records of one difficulty, {"i": the records by stage}.
template <common_lib::save_data::store_name Name, int Level>
class stage_record_save_data : public common_lib::save_data::save_data_abstract,
                               public engine::singleton<stage_record_save_data<Name, Level>> {
public:
    stage_record_save_data() : save_data_abstract(Name.text) {}

    bool set_info(const engine::json& in_info) override {
        // Turned away before load_info2, which empties the difficulty's records even for null;
        // this way they stay as they were.
        if (in_info.is_null()) return false;
        info::stage_data_info_manager::getInstance().load_info2(Level, in_info["i"]);
        return true;
    }
    engine::json make_info_obj() override {
        engine::json info;
        // The key must stay the one that set_info reads.
        info.set("i", info::stage_data_info_manager::getInstance().save_info2(Level));
        return info;
    }
};

using save_data_etc = manager_save_data<"stage_data_etc", stage_data_manager>;
using save_data_normal = stage_record_save_data<"stage_data_normal", stage_data_enum::LEVEL_NORMAL>;
using save_data_hard = stage_record_save_data<"stage_data_hard", stage_data_enum::LEVEL_HARD>;
using save_data_very_hard = stage_record_save_data<"stage_data_very_hard", stage_data_enum::LEVEL_VERY_HARD>;
using save_data_blood = stage_record_save_data<"stage_data_blood", stage_data_enum::LEVEL_BLOOD>;

} // namespace packbound::logic::stage_data::data
