#include "game/stages/game/game_ui/skill/skill.h"

#include "game/stages/game/game_ui/hud_kit.h"

#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::stages::game_ui {

namespace {

using skill_enum = logic::skill::skill_enum;
using logic::dress::full_set::full_set_info;
using logic::skill::info::skill_info_manager;

// The first button of each row; y counts up from the bottom of the screen, and so does the column.
constexpr engine::point FIRST_PLACE{2, 203};
constexpr engine::point DUEL_PLACE{643, 165};
constexpr double STEP = 122;

/// The dark ring lets the hero borrow the skill of the pet that wears it.
bool has_dark_ring_skill() {
    const auto& pets = obj::pet_info_manager::getInstance();
    return pets.is_using_pet(obj::pet_enum::INDEX_DARK_ARRON) &&
           pets.is_equipped_equipment_using_index(obj::pet_enum::INDEX_DARK_ARRON,
                                                  logic::equipment::equipment_enum::INDEX_RING_DARK);
}

void cast_if_possible(obj::hero::hero& in_hero, int in_skill_index, int in_need_mp) {
    if (in_hero.is_skill_ani_ing() || in_hero.skill_index() != -1 || !in_hero.has_enough_mp(in_need_mp)) return;
    if (obj::util_skill::getInstance().find_target(in_skill_index, &in_hero).empty()) return;
    in_hero.skill_index(in_skill_index);
    in_hero.set_skill_state();
}

} // namespace

bool skill_item::start_cooltime(bool in_is_half) {
    const obj::hero::hero* const hero = game_manager::getInstance().hero;
    if (!hero) return false;
    const double reduce_ratio = hero->ability_data().skill_cooltime_reduce_ratio();
    const int base = engine::to_int(skill_info_manager::getInstance().get_cooltime(index(), reduce_ratio));
    if (base == -1) return false;
    const int seconds = std::max(1, base - hero->get_cooltime_reduce_sec());
    return run_cooltime(*this, seconds, in_is_half);
}

bool skill_item::reset(bool in_is_skill_enable_state) {
    stop_cooltime(false);
    if (index() == skill_enum::INDEX_DRAGON_FIRE_VARID) start_cooltime(true);
    refresh(in_is_skill_enable_state);
    return true;
}

bool skill_item::refresh(bool in_is_skill_enable_state) {
    obj::hero::hero* const hero = game_manager::getInstance().hero;
    if (!hero) return false;
    const int need_mp = skill_info_manager::getInstance().get_need_mp(index(), 0);
    const bool is_usable = in_is_skill_enable_state && !hero->is_dead() && hero->is_action_enable_state() &&
                           hero->mp() >= need_mp && cooltime_ <= 0;
    // Before its icon has arrived the button only keeps the state for it, and casts nothing.
    if (!is_usable)
        enabled(false);
    else if (!hero->is_skill_auto())
        enabled(true);
    else if (btn_ && parent())
        // A button casts only once it stands in its row: while the row is being made, the battle's own flag has not
        // been given yet.
        cast_if_possible(*hero, index(), need_mp);
    return btn_ != nullptr;
}

void skill_item::onClick() {
    if (game_manager::getInstance().hero) logic::skill::skill_manager::getInstance().dispatch_touch_skill(index());
}

void skill::init_item_vec() {
    if (!item_vec_) item_vec_.emplace();
    const bool is_duel = game_manager::getInstance().is_game_type_pvp();
    // An empty slot, the dragon's fire in the duel or a skill without a row adds nothing, and leaves no gap.
    const auto add_item = [this, is_duel](int in_skill_index, engine::point in_base) {
        if (in_skill_index == -1) return;
        if (in_skill_index == skill_enum::INDEX_DRAGON_FIRE_VARID && is_duel) return;
        const auto* const row = logic::skill::data::local_data::getInstance().get_data_using_index(in_skill_index);
        if (!row) return;
        const engine::ref<skill_item> item = engine::make<skill_item>(in_skill_index, row->icon_file_path());
        item->set_position(in_base.x, enums::HEIGHT() - in_base.y - STEP * std::ssize(*item_vec_));
        add_child(item);
        item_vec_->emplace_back(item);
    };
    const auto& full_sets = logic::dress::full_set::full_set_manager::getInstance();
    if (is_duel) {
        if (const full_set_info* const set = full_sets.current_full_set_info())
            add_item(set->pvp_data().skill_index, DUEL_PLACE);
        return;
    }
    const full_set_info* const set = full_sets.current_full_set_info();
    if (!set) return;
    for (unsigned slot = 0; slot < logic::dress::full_set::SKILL_SLOT_COUNT; ++slot)
        add_item(set->get_skill_index(slot), FIRST_PLACE);
    if (has_dark_ring_skill()) add_item(skill_enum::INDEX_THUNDER_BLACK, FIRST_PLACE);
}

} // namespace packbound::stages::game_ui
