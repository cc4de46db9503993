/*
 * Switches between bridge and campaign, grades floors by difficulty and decides when to warn of a
 * strong rebirth keeper. For the warning it builds the keeper's stats from the monster table and
 * the loadout held by the info manager, then compares them with the hero's. The warning and the
 * info manager's notices share one popup method, which needs a callback.
 */
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"

#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popup/args/infinite_bridge_common_popup_arg.h"

namespace packbound::logic::infinite_bridge {

using namespace infinite_bridge_enum;

namespace {

constexpr int WARNING_FLOOR_STEP = 10;
/// By how much the keeper's damage must exceed the hero's for a warning.
constexpr double STRONG_DAMAGE_MARGIN = 150;

// Compares damage per hit as attack minus the other side's defence. A hero who deals less than 1
// is always warned. Otherwise, with 200 for the hero, a keeper dealing 350 triggers the warning,
// since 200 <= 350 - 150, and one dealing 349 does not.
bool is_too_strong(const obj::unit_stat& in_keeper, const obj::unit_stat& in_hero) {
    const double hero_damage = static_cast<double>(in_hero.attack()) - in_keeper.defence();
    const double keeper_damage = static_cast<double>(in_keeper.attack()) - in_hero.defence();
    return hero_damage < 1 || hero_damage <= keeper_damage - STRONG_DAMAGE_MARGIN;
}

} // namespace

bool infinite_bridge_manager::toggle_mode() {
    infinite_bridge_info_manager& record = infinite_bridge_info_manager::getInstance();
    // Flipped first, because the notice below reads the mode back to name the new one.
    record.is_mode(!record.is_mode());
    notice_manager::getInstance().show_notice(
        lang_text(record.is_mode() ? lang_enum::TXT_IB_MODE : lang_enum::TXT_STAGE_MODE));
    return true;
}

// Each limit already belongs to the harder level: 249 is normal, 250 and 499 are hard, 500 is very
// hard.
int infinite_bridge_manager::get_level(int in_stage) const {
    if (in_stage < STAGE_NORMAL_MAX) return LEVEL_NORMAL;
    return in_stage < STAGE_HARD_MAX ? LEVEL_HARD : LEVEL_VERY_HARD;
}

bool infinite_bridge_manager::reset_rebirth_keeper_stat(int in_lv, obj::unit_stat& in_result) const {
    // Both early returns leave in_result untouched.
    if (in_lv < 1) return false;
    const obj::monster_data* keeper =
        obj::monster_table::getInstance().get_data_using_index(obj::monster_enum::INDEX_REBIRTH_KEEPER);
    if (!keeper) return false;
    const obj::stat_manager& stats = obj::stat_manager::getInstance();
    in_result.set_using_base_stat(keeper->base_stat());
    stats.refresh_stat(in_result, keeper->base_stat(), in_lv, obj::unit_enum::UNIT_TYPE_MONSTER);
    obj::add_loadout_stats(in_result, infinite_bridge_info_manager::getInstance().rebirth_keeper_data());
    // Has to come last, so that the maximum includes what the level and the loadout did to hp.
    in_result.max_hp = in_result.hp;
    return true;
}

bool infinite_bridge_manager::check_show_rebirth_keeper_warning_popup(int in_stage,
                                                                      engine::callback<> in_callback) const {
    const infinite_bridge_info_manager& record = infinite_bridge_info_manager::getInstance();
    // Only a tenth floor not reached before is examined: with a maximum of 57, floor 60 is, 61 is
    // not, and 60 no longer is once reached. False means that no popup opened and the callback was
    // not passed on.
    if (in_stage <= record.max_stage() || !in_callback || in_stage % WARNING_FLOOR_STEP != 0) return false;
    obj::unit_stat keeper;
    reset_rebirth_keeper_stat(record.rebirth_keeper_lv(), keeper);
    return is_too_strong(keeper, obj::hero_manager::getInstance().stat()) &&
           show_common_popup(lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::TXT_REBIRTH_KEEPER_WARNING),
                             std::move(in_callback));
}

bool infinite_bridge_manager::show_common_popup(std::string in_btn_str, std::string in_msg,
                                                engine::callback<> in_callback) const {
    if (!in_callback) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP,
                                      {{std::move(in_btn_str), std::move(in_msg), std::move(in_callback)}});
    return true;
}

} // namespace packbound::logic::infinite_bridge
