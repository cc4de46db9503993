/*
 * Works out the hero's fighting values in layers and keeps the result in `stat_`. The base values
 * for the level come first, then rebirth, equipment, abilities and pets, and last the duel buff,
 * with the maxima copied from the finished values. Experience belongs to the full set in use, so
 * the level and nearly every layer depend on which set that is. `stat_` is a cache: buying a level
 * changes the experience first, recomposes second and tells the listeners last.
 */
#include "game/obj/hero/logic/hero_manager.h"

#include <algorithm>

#include "game/conf.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/full_set/data/save_data.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/obj/hero/hero_enum.h"
#include "game/obj/hero/logic/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/stat/stat_sums.h"
#include "game/obj/unit/stat/unit_base_stat.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popup/args/character_manage_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::obj {

using ability_enum = logic::ability::ability_enum;
using equipment_enum = logic::equipment::equipment_enum;
using logic::dress::full_set::full_set_info_manager;
using logic::unit_level::buy_next_level;
using logic::unit_level::calc_level_data;
using logic::unit_level::unit_level_manager;
using full_set_save = logic::dress::full_set::data::save_data;

namespace {

// Fixed here, while the ratio of the pet's other raise comes from its table row.
constexpr double UNDERTAKER_HP_RATIO = 0.3;

// Null while the table has no row. The pointer leads into the table's own row, so it is for
// reading on the spot.
const unit_base_stat* hero_base() {
    const hero_data* row = hero_table::getInstance().get_data();
    return row ? &row->base_stat : nullptr;
}

// Without a current full set the experience counts as 0, so `level` still has an answer.
double current_exp() {
    const auto* full_set = outfit::current_info();
    return full_set ? full_set->exp() : 0;
}

// Gives two raises or none: the stat named by the pet's ability, and hit points by the fixed
// ratio. If the pet is not in the team, has no ability, or its ability matches no stat (-1), the
// hit-point raise is skipped too.
void add_undertaker_passive(unit_stat& in_stat) {
    const pet_data* const undertaker = team_pet(pet_enum::INDEX_UNDERTAKER)
                                           ? pet_table::getInstance().get_data_using_index(pet_enum::INDEX_UNDERTAKER)
                                           : nullptr;
    if (!undertaker || !undertaker->ability_data()) return;
    const auto& passive = *undertaker->ability_data();
    const int stat_index = ability_enum::convert_to_stat_index(passive.index());
    if (stat_index == -1) return;
    in_stat.buff_origin(stat_index, passive.ratio());
    in_stat.buff_origin_ratio(stat_enum::INDEX_HP, UNDERTAKER_HP_RATIO);
}

void add_pet_passives(unit_stat& in_stat) {
    add_undertaker_passive(in_stat);
    in_stat.buff_origin_ratio(stat_enum::INDEX_HP,
                              team_cube_ratio(pet_enum::INDEX_MUMU, ability_enum::TYPE_HP_ADD_ALL));
    // The pet's ratio counts only while the whole matching set is worn. That test looks at the
    // ordinary pieces, not the duel loadout, which fits because this function is not called in a
    // duel.
    if (outfit::wears_whole_set(equipment_enum::SET_INDEX_BLOOD))
        in_stat.buff_origin_ratio(
            stat_enum::INDEX_ATTACK,
            team_cube_ratio(pet_enum::INDEX_DARK_ARRON, ability_enum::TYPE_VARID_ATK_ADD_WHEN_BLOOD_4SET));
    if (outfit::wears_whole_set(equipment_enum::SET_INDEX_LAVA))
        in_stat.buff_origin_ratio(
            stat_enum::INDEX_ATTACK,
            team_cube_ratio(pet_enum::INDEX_ELLY, ability_enum::TYPE_VARID_ATK_ADD_WHEN_LAVA_4SET));
}

// Must follow the last change to hit points or mana, or the maxima would lag behind the values.
void fill_maxima(unit_stat& in_stat) {
    in_stat.max_hp = in_stat.hp;
    in_stat.max_mp = in_stat.mp;
}

} // namespace

// A test build plays every unit at the top level.
int hero_manager::level() const { return conf::is_test() ? unit_enum::TEST_LEVEL : calc_level(current_exp()); }

int hero_manager::calc_level(double in_exp) const {
    const unit_base_stat* base = hero_base();
    return base ? calc_level_data(*base, in_exp).lv() : 0;
}

// The game type decides here between the loadout and the ordinary pieces, whereas `refresh_stat`
// chooses its equipment by its own argument.
std::optional<unit_ability_data> hero_manager::ability_data() const {
    auto* full_set = outfit::current_info();
    if (!full_set) return std::nullopt;
    unit_ability_data abilities;
    if (game_manager::getInstance().is_game_type_pvp())
        refresh_ability_using_loadout(abilities, full_set->pvp_data());
    else
        abilities.refresh_ability(full_set->equipment_info());
    return abilities;
}

// Each layer works on what the earlier ones left in `stat_`, so the order matters. Without a hero
// row `stat_` stays as it was; without a full-set row it already holds the new base values when
// false is returned.
bool hero_manager::refresh_stat(const unit_ability_data* in_ability_data, bool in_is_pvp_mode) {
    const std::optional<unit_stat> base = base_stat();
    if (!base) return false;
    stat_.clone(*base);

    const auto* row = outfit::current_row();
    if (!row) return false;
    stat_.range = row->range();
    stat_.range_offset = row->range_offset();
    stat_.push_bullet_info(row->bullet_type(), row->attack_pos_x(), row->attack_pos_y());

    if (in_is_pvp_mode)
        stat_buff_equipment_pvp(stat_);
    else
        stat_buff(stat_, *row);

    // Abilities handed in replace the hero's own. If none are given and no full set is in use,
    // this layer is left out, and the pets' raises with it.
    if (in_ability_data)
        stat_buff_passive(stat_, *in_ability_data);
    else if (const auto own = ability_data())
        stat_buff_passive(stat_, *own);

    stat_manager::getInstance().pvp_hero_buff(stat_);
    // The ability layer has already set the maxima, but the duel buff came after it, so they are
    // taken again.
    fill_maxima(stat_);
    return true;
}

std::optional<unit_stat> hero_manager::base_stat(bool in_include_rebirth) const {
    const unit_base_stat* base = hero_base();
    if (!base) return std::nullopt;
    unit_stat result;
    stat_manager::getInstance().refresh_stat(result, *base, level(), unit_enum::UNIT_TYPE_HERO);
    result.mp = hero_enum::DEFAULT_MP;
    // Its answer is ignored on purpose: with no full set in use there is nothing to add, and the
    // plain base values are still a valid result.
    if (in_include_rebirth) rebirth_buff(result);
    return result;
}

bool hero_manager::rebirth_buff(unit_stat& in_stat) const {
    const auto* full_set = outfit::current_info();
    return full_set && stat_manager::getInstance().rebirth_buff(in_stat, full_set->rebirth_stat_vec());
}

// The set's own buff and those of its pieces are gathered first and applied in one go. A set the
// player has no record of still gives its own buff, so a screen can show one that is not owned.
bool hero_manager::stat_buff(unit_stat& in_stat, const logic::dress::full_set::data::full_set_data& in_full_set) const {
    stat_sums sums;
    sums.add(in_full_set.buff_index(), in_full_set.buff_ratio());
    if (const auto* owned = full_set_info_manager::getInstance().get_item(in_full_set.index())) {
        for (const int slot : LOADOUT_SLOTS)
            stat_manager::getInstance().stat_buff_equipment(sums, slot, worn_piece(owned->equipment_info(), slot));
    }
    sums.apply_flat(in_stat);
    return true;
}

bool hero_manager::stat_buff_equipment_pvp(unit_stat& in_stat) const {
    auto* full_set = outfit::current_info();
    if (!full_set) return false;
    add_loadout_stats(in_stat, full_set->pvp_data());
    return true;
}

bool hero_manager::stat_buff_passive(unit_stat& in_stat, const unit_ability_data& in_ability_data) const {
    // The two set raises only ever raise.
    if (in_ability_data.def_add_ratio() > 0)
        in_stat.buff_origin_ratio(stat_enum::INDEX_DEFENCE, in_ability_data.def_add_ratio());
    if (in_ability_data.atk_add_ratio() > 0)
        in_stat.buff_origin_ratio(stat_enum::INDEX_ATTACK, in_ability_data.atk_add_ratio());
    // Unlike the two raises above, this goes in unconditionally and through `buff_origin`, not as
    // a ratio of the stat.
    in_stat.buff_origin(stat_enum::INDEX_DODGE_RATIO, in_ability_data.dodge_add_ratio());
    // Pets add nothing in a duel.
    if (!game_manager::getInstance().is_game_type_pvp()) add_pet_passives(in_stat);
    // Screens may run this step by itself, so it leaves the maxima right without relying on
    // `refresh_stat`.
    fill_maxima(in_stat);
    return true;
}

// False means that the table or the full set was missing or that `buy_next_level` gave nothing,
// and then no experience is added and no event is sent.
bool hero_manager::level_up() {
    const unit_base_stat* base = hero_base();
    const auto* full_set = outfit::current_info();
    if (!base || !full_set) return false;
    const auto bought = buy_next_level(*base, full_set->exp());
    if (!bought) return false;
    full_set_info_manager::getInstance().add_exp(full_set->index(), *bought,
                                                 unit_level_manager::getInstance().calc_cost(*bought), true);
    // Has to come between the new experience and the event, since listeners that read `stat()`
    // would otherwise see the old level's values. It composes the ordinary values, not the duel's.
    refresh_stat(nullptr, false);
    dispatch_refresh();
    return true;
}

// The exact level is enough: at level 10 a demand for 10 passes, while 11 opens the popup and
// gives false.
bool hero_manager::check_enough_level(int in_level) const {
    if (level() >= in_level) return true;
    popup_manager::getInstance().show_common_popup(lang_text(lang_enum::TXT_EQUIPMENT_EQUIP_FAIL_NOT_ENOUGH_LV),
                                                   common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
    return false;
}

bool hero_manager::show_manage_popup(bool in_is_hero, int in_pet_index) const {
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_MANAGE,
                                      character_manage_arg{in_is_hero, in_pet_index});
    return true;
}

// Changes the full set's record only; `stat_` is not recomposed at this point.
bool hero_manager::rebirth_stat_reset(bool in_need_refresh) {
    auto* full_set = outfit::current_info();
    if (!full_set) return false;
    full_set->rebirth_stat_reset(in_need_refresh);
    return true;
}

// Recomposes and saves but sends no `EVENT_REFRESH`; a caller whose screen must follow dispatches
// it separately.
bool hero_manager::reset() {
    refresh_stat(nullptr, false);
    full_set_save::getInstance().save();
    return true;
}

} // namespace packbound::obj
