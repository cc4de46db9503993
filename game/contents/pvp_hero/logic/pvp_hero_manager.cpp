/*
 * Prepares both sides of a duel and keeps the player's score. The player's loadout is not stored
 * here but inside the full set in use: both ways of filling it, from the worn pieces or from a
 * list, run through one shared routine, and the win and loss counts go to the same record. Without
 * a full set in use these calls return false and change nothing. The opponent's stats are computed
 * on demand from a loadout passed in. The rest resets the reserved opponent, checks the entry
 * level and opens popups.
 */
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"

#include <algorithm>
#include <array>

#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"
#include "game/contents/pvp_hero/logic/pvp_hero_enum.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/skill/skill_enum.h"
#include "game/obj/hero/hero_enum.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/logic/local_data.h"
#include "game/obj/unit/data/unit_ability_data.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/stat/unit_base_stat.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popup/args/character_detail_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::pvp_hero {

namespace {

using dress::full_set::full_set_manager;

// The hero's own dragon fire never goes into a duel.
int duel_skill(int in_skill_index) {
    return in_skill_index == skill::skill_enum::INDEX_DRAGON_FIRE_VARID ? -1 : in_skill_index;
}

pvp_hero_connect_manager& requests() { return pvp_hero_connect_manager::getInstance(); }

obj::unit_inventory_data* my_data() {
    // Looked up anew on each call, since another full set in use means another record; the result
    // is null when no set is in use.
    dress::full_set::full_set_info* const set = full_set_manager::getInstance().current_full_set_info();
    return set ? &set->pvp_data() : nullptr;
}

// Both fillings: the level, the skill and the four pieces, then those who show the loadout are told.
template <class Skill, class Worn>
bool fill_my_data(pvp_hero_manager& io_manager, const Skill& in_skill_index, const Worn& in_inventory_index,
                  bool in_report) {
    // The callbacks run only after this check and are not kept once the function returns, so they
    // may capture the caller's locals by reference.
    obj::unit_inventory_data* const loadout = my_data();
    if (!loadout) return false;
    loadout->lv = obj::hero_manager::getInstance().level();
    loadout->skill_index = duel_skill(in_skill_index());
    if (in_report) requests().hero_skill_set(0, loadout->skill_index);
    const auto& bag = equipment::info::equipment_info_manager::getInstance();
    // The four worn indexes are read together, then each slot takes the owned piece its index names.
    std::array<int, obj::LOADOUT_SLOTS.size()> worn{};
    for (std::size_t slot = 0; slot < obj::LOADOUT_SLOTS.size(); ++slot)
        worn[slot] = in_inventory_index(obj::LOADOUT_SLOTS[slot]);
    for (std::size_t slot = 0; slot < obj::LOADOUT_SLOTS.size(); ++slot)
        loadout->set_equipment(obj::LOADOUT_SLOTS[slot], bag.get_item_using_inventory_index(worn[slot]));
    // The request layer hears of the four slots once all are filled, before anyone is told of the new loadout.
    if (in_report)
        for (std::size_t slot = 0; slot < obj::LOADOUT_SLOTS.size(); ++slot)
            requests().hero_equipment_set(obj::LOADOUT_SLOTS[slot], worn[slot]);
    // Both notices follow the last write, so a listener that reads the loadout finds level, skill
    // and pieces already in place.
    full_set_manager::getInstance().dispatch_refresh(full_set_manager::getInstance().current_full_set_index());
    io_manager.dispatch_event(pvp_hero_manager::EVENT_MY_SET_COMPLETE);
    return true;
}

bool count_result(bool in_is_win) {
    obj::unit_inventory_data* const loadout = my_data();
    if (!loadout) return false;
    // Both branches name a field, so the increment lands in the record itself and not on a copy:
    // with 3 wins and 1 loss, a win gives 4 and 1.
    ++(in_is_win ? loadout->pvp_ranking_data().win : loadout->pvp_ranking_data().lose);
    requests().record_set(in_is_win);
    return true;
}

} // namespace

void pvp_hero_manager::enemy_name(std::string in_name) {
    enemy_name_ = in_name.empty() ? DEFAULT_PLAYER_NAME : std::move(in_name);
}

bool pvp_hero_manager::set_default_my_data() {
    const dress::full_set::full_set_info* const set = full_set_manager::getInstance().current_full_set_info();
    if (!set) return false;
    // The worn skill and pieces are read as the loadout takes them, after its level.
    return fill_my_data(
        *this, [set] { return set->get_skill_index(0); },
        [set](int in_type) { return set->get_inventory_index(in_type); }, true);
}

bool pvp_hero_manager::set_my_data(const std::vector<int>& in_values) {
    constexpr std::size_t FIRST_PIECE = 2, SKILL = 6;
    // Index 6 is the highest one read, so at least seven elements are needed; 0 and 1 are ignored.
    // The level comes from the hero and not from the list.
    if (in_values.size() <= SKILL) return false;
    return fill_my_data(
        *this, [&in_values] { return in_values[SKILL]; },
        [&in_values](int in_type) {
            // The slot's place in LOADOUT_SLOTS picks the element: the third slot has place 2 and
            // reads element 4. The types passed in come from that same array, so the search finds
            // each of them.
            const auto slot = std::find(obj::LOADOUT_SLOTS.begin(), obj::LOADOUT_SLOTS.end(), in_type);
            return in_values[FIRST_PIECE + (slot - obj::LOADOUT_SLOTS.begin())];
        },
        false);
}

bool pvp_hero_manager::set_win() { return count_result(true); }

bool pvp_hero_manager::set_lose() { return count_result(false); }

std::optional<obj::unit_stat> pvp_hero_manager::make_enemy_stat(const obj::unit_inventory_data* in_loadout,
                                                                obj::unit_ability_data* in_ability_data) const {
    // Both early returns come before the caller's ability record is touched, so it keeps its
    // contents when no stats are made.
    if (!in_loadout) return std::nullopt;
    const obj::hero_data* row = obj::hero_table::getInstance().get_data();
    if (!row) return std::nullopt;
    // The caller's record is rebuilt itself; without one a record of this call's own.
    obj::unit_ability_data own_abilities;
    obj::unit_ability_data& abilities = in_ability_data ? *in_ability_data : own_abilities;
    obj::refresh_ability_using_loadout(abilities, *in_loadout);

    // The opponent's hero at its loadout's level, with that loadout's rebirth bonus and pieces.
    const obj::stat_manager& rules = obj::stat_manager::getInstance();
    obj::unit_stat made;
    made.set_using_base_stat(row->base_stat);
    rules.refresh_stat(made, row->base_stat, in_loadout->lv, obj::unit_enum::UNIT_TYPE_HERO);
    // Set after the level step, replacing any mp that step left; the steps below can still change
    // it.
    made.mp = obj::hero_enum::DEFAULT_MP;
    rules.rebirth_buff(made, in_loadout->rebirth_stat_vec());
    obj::add_loadout_stats(made, *in_loadout);
    obj::hero_manager::getInstance().stat_buff_passive(made, abilities);
    rules.pvp_hero_buff(made);
    // Taken after the last buff, so the maximums include what the buffs did to hp and mp, and the
    // duellist starts full. Copied earlier, they would miss later bonuses.
    made.max_hp = made.hp;
    made.max_mp = made.mp;
    return made;
}

bool pvp_hero_manager::show_common_popup(std::string in_msg, std::string in_msg2, bool in_is_show_close_btn,
                                         std::vector<common_popup_btn_data> in_btns) const {
    if (in_btns.empty()) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_PVP_HERO_COMMON, {std::move(in_msg), std::move(in_msg2),
                                                                           in_is_show_close_btn, std::move(in_btns)});
    return true;
}

bool pvp_hero_manager::match_reserved_enemy_reset() {
    // Only the reserved opponent is forgotten; enemy_uid and enemy_db_idx stay as they are. -1 is
    // also the reserved index's starting value.
    match_reserved_enemy_uid.clear();
    match_reserved_enemy_db_idx = -1;
    return true;
}

bool pvp_hero_manager::is_enable_enter() const {
    // The limit itself is enough: with 30, level 29 is refused and level 30 may enter.
    return obj::hero_manager::getInstance().level() >= pvp_hero_enum::ENABLE_LV;
}

bool pvp_hero_manager::show_character_detail(bool in_is_hero) const {
    popup_manager::getInstance().show(popup_enums::POPUP_CHARACTER_DETAIL, character_detail_arg{in_is_hero});
    return true;
}

} // namespace packbound::logic::pvp_hero
