#include "game/stages/ingame_abstract/game_data_abstract.h"

#include "engine/runtime/numbers.h"
#include "game/conf.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/equipment/appear_set_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::stages {
namespace {

bool is_known_equipment(int in_index) {
    return logic::equipment::data::local_data::getInstance().get_data_using_index(in_index);
}

} // namespace

void game_data_abstract::reset() {
    select_skill_index = -1;
    select_item_index = -1;
    wave_phase = 1;
    revival_count = 0;
    did_appear_special_type = false;
    gain_gold_ = 0;
    gain_gold_using_gold_box_ = 0;
    gain_ruby_ = 0;
    did_take_reward_ = false;
    reset_revival();
}

bool game_data_abstract::pay_result() {
    if (std::exchange(did_take_reward_, true)) return false;
    record_result();
    return true;
}

void game_data_abstract::reserve_revival(int in_type, double in_hp_ratio) {
    revival_type_ = in_type;
    revival_hp_ratio_ = in_hp_ratio;
}

void game_data_abstract::set_gold_per_coin(double in_default_value) {
    double ratio =
        logic::ability::ability_manager::getInstance().get_total_ratio(logic::ability::ability_enum::TYPE_GOLD_ADD);
    if (obj::item_manager::getInstance().gold_doll_remain_time() > 0) ratio += obj::item_enum::BUFF_GOLD_RATIO;
    if (conf::is_korro()) ratio += game_enum::BUFF_GOLD_IN_KORRO_VERSION;
    gold_per_coin_ = engine::to_int(in_default_value + in_default_value * ratio);
}

std::optional<obj::reward_data> game_data_abstract::make_reward_equipment(int in_appear_set_index) {
    const auto* const set =
        logic::equipment::appear_set_data::local_data::getInstance().get_data_using_index(in_appear_set_index);
    const obj::reward_data* const drop = set ? set->get_data_using_index(set->random_index()) : nullptr;
    if (!drop || !is_known_equipment(drop->index)) return std::nullopt;
    return obj::reward_data{obj::reward_enum::TYPE_EQUIPMENT, drop->index, drop->value};
}

engine::ref<logic::equipment::info::equipment_info> game_data_abstract::make_random_equipment(int in_equipment_index) {
    if (!is_known_equipment(in_equipment_index)) return nullptr;
    return logic::equipment::info::equipment_info_manager::getInstance().make_info(in_equipment_index);
}

} // namespace packbound::stages
