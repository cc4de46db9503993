#include "game/obj/game_obj/ui/game_obj.h"

#include "engine/runtime/numbers.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/logic/state/game_obj_states.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {
namespace {

// The monster whose front view an enemy's object of this kind shows, or -1.
int monster_twin(int in_index) {
    switch (in_index) {
    case game_obj_enum::INDEX_MARTIN_MINI: return monster_enum::INDEX_MARTIN_MINI;
    case game_obj_enum::INDEX_MARTIN: return monster_enum::INDEX_MARTIN;
    case game_obj_enum::INDEX_SKELETON: return monster_enum::INDEX_SKELETON;
    case game_obj_enum::INDEX_SKELETON_ARCHER: return monster_enum::INDEX_SKELETON_ARCHER;
    default: return -1;
    }
}

} // namespace

game_obj::game_obj(const summons& in_summons) : unit(in_summons.id, in_summons.row->index()), summons_(in_summons) {}

void game_obj::init() {
    unit::init();
    const game_obj_data& row = *summons_.row;
    set_touchable(false);
    init_data(row.name(), row.name_sub_type());
    set_rect(row.base_stat().offset_width, row.base_stat().offset_height);
    reset_stat();
    if (is_monster_side())
        init_hp_gauge("gauge/hp_monster", gauge_place::head);
    else
        init_hp_gauge("gauge/hp", gauge_place::feet);
    hide_hp_gauge();
    init_select_marks();
}

void game_obj::load() {
    const look chosen = choose_look();
    if (chosen.name.empty()) return;
    set_rect(chosen.box.width, chosen.box.height);
    model_->init_armature_set(unit_model::skeleton_path(chosen.folder, chosen.name), chosen.name, chosen.box.offset_x,
                              chosen.box.offset_y, chosen.box.width, chosen.box.height);
}

game_obj::look game_obj::choose_look() const {
    const game_obj_data& row = *summons_.row;
    const model_box box = model_box::of(row.base_stat());
    if (const monster_data* const twin = monster_table::getInstance().get_data_using_index(monster_twin(index())))
        return is_monster_side() ? look{"monster", twin->filename(), model_box::of(twin->base_stat())}
                                 : look{"monster", row.filename(), box};
    if (index() == game_obj_enum::INDEX_JUDICE) return {"monster", row.filename(), box};
    const bool is_slime = game_obj_enum::is_slime(index());
    return {"game_obj", row.filename() + (is_slime && is_monster_side() ? "_f" : ""), box};
}

void game_obj::on_loaded_armature_set() {
    unit::on_loaded_armature_set();
    appear();
    show_hp_gauge();
    dispatch_event(unit_enum::EVENT_LOADED, this);
}

void game_obj::appear() {
    reset();
    start_move();
}

bool game_obj::reset_stat() {
    const game_obj_data& row = *summons_.row;
    stat_.set_using_base_stat(row.base_stat());
    stat_.set_origin_attack(engine::round(summons_.summoner.attack * row.attack_ratio()));
    stat_.set_origin_defence(engine::round(summons_.summoner.defence * row.defence_ratio()));
    stat_.hp = stat_.max_hp = std::max(1, engine::to_int(engine::round(summons_.summoner.hp * row.hp_ratio())));
    return true;
}

bool game_obj::reset() {
    unit::reset();
    if (skill_cooltime() > 0) add_skill_cooltime(skill_cooltime() * 0.5);
    return true;
}

bool game_obj::end_cooltime(int in_type, int in_id) {
    return unit::end_cooltime(in_type, in_id) || (in_type == cooltime_enum::TYPE_SKILL && set_skill_state());
}

bool game_obj::set_idle() {
    state_machine().change_state<state_idle>();
    return true;
}

bool game_obj::set_move() {
    if (is_dead()) return false;
    if (move_vel() == 0)
        state_machine().change_state<game_obj_states::state_find_target>();
    else if (is_monster_side() || range() == game_enum::RANGE_TYPE_SHORT)
        state_machine().change_state<game_obj_states::state_move_short_range>();
    else
        state_machine().change_state<game_obj_states::state_move>();
    return true;
}

bool game_obj::set_skill_state() {
    if (is_monster_side() || is_dead() || skill_index() == -1 || !is_skill_cooltime_ok()) return false;
    state_machine().change_state<state_use_skill>();
    return true;
}

bool game_obj::reset_opponent_target() const {
    for (unit* const opponent : is_monster_side() ? battlefield::my_side() : battlefield::enemy_side())
        opponent->reset_target();
    return true;
}

void game_obj::puff() const { battlefield::make_effect(effect_enum::TYPE_DEAD, x(), y()); }

void game_obj::after_battle_seconds(double in_seconds, engine::callback<> in_callback) {
    timeout_obj_.set_timeout(std::move(in_callback), in_seconds * 1000 / battlefield::game_speed());
}

void game_obj::add_damage_ratio(double in_ratio) {
    if (in_ratio > 0) ability_data_.refresh_ability_internal({ability_enum::TYPE_ATTACK_DAMAGE_ADD, in_ratio, 1});
}

} // namespace packbound::obj
