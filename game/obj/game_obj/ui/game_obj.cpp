#include "game/obj/game_obj/ui/game_obj.h"

#include "engine/runtime/numbers.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj::game_obj {

game_obj::game_obj(int in_id, int in_index, int in_summoner_attack, int in_summoner_defence, int in_summoner_hp)
    : unit(in_id, in_index), summoner_attack_(in_summoner_attack), summoner_defence_(in_summoner_defence),
      summoner_hp_(in_summoner_hp) {
    set_touchable(false);
}

const game_obj_data* game_obj::row() const { return game_obj_table::getInstance().get_data_using_index(index()); }

// A kind without a row is listed but never set up.
void game_obj::init() {
    const game_obj_data* const found = row();
    if (!found) return;
    unit::unit::init();
    const game_obj_data& row = *found;
    init_data(row.name(), row.name_sub_type());
    set_rect(row.base_stat().offset_width, row.base_stat().offset_height);
    reset_stat();
    init_hp_gauge();
    hide_hp_gauge();
    init_select_marks();
    load();
}

void game_obj::load() {
    if (const game_obj_data* const found = row())
        init_armature_set(found->filename(), found->base_stat().offset_x, found->base_stat().offset_y);
}

bool game_obj::load_look(const look& in_look) {
    if (in_look.name.empty()) return false;
    set_rect(in_look.box.width, in_look.box.height);
    return model_->init_armature_set(unit_skeleton_path(in_look.folder, in_look.name), in_look.name,
                                     in_look.box.offset_x, in_look.box.offset_y, in_look.box.width, in_look.box.height);
}

game_obj::look game_obj::hero_back_look() {
    const outfit::full_set_data* const set = outfit::current_row();
    if (!set) return {};
    return {"character",
            set->armature_name_back(),
            {set->offset_x_back(), set->offset_y_back(), set->offset_width_back(), set->offset_height_back()}};
}

bool game_obj::init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) {
    return load_look({"game_obj", in_file, {in_offset_x, in_offset_y, width(), height()}});
}

void game_obj::onLoadedArmatureSet() {
    model_->init_body(this);
    appear();
    show_hp_gauge();
    dispatch_event(unit_enum::EVENT_LOADED, this);
    if (!disposed()) after_loaded();
}

void game_obj::on_dispose() {
    summoner_attack_ = summoner_defence_ = summoner_hp_ = 0;
    unit::unit::on_dispose();
}

void game_obj::appear() {
    reset();
    start_move();
}

bool game_obj::reset_stat() {
    const game_obj_data* const found = row();
    if (!found) return false;
    const game_obj_data& row = *found;
    stat_.set_using_base_stat(row.base_stat());
    stat_.set_origin_attack(engine::to_int(engine::round(summoner_attack_ * row.attack_ratio())));
    stat_.set_origin_defence(engine::to_int(engine::round(summoner_defence_ * row.defence_ratio())));
    stat_.hp = stat_.max_hp = std::max(1, engine::to_int(engine::round(summoner_hp_ * row.hp_ratio())));
    return true;
}

bool game_obj::reset() {
    unit::unit::reset();
    if (skill_cooltime() > 0) add_skill_cooltime(skill_cooltime() * 0.5);
    return true;
}

bool game_obj::end_cooltime(int in_type, int in_id) {
    return unit::unit::end_cooltime(in_type, in_id) || (in_type == cooltime_enum::TYPE_SKILL && set_skill_state());
}

void game_obj::puff() const { battlefield::make_effect(effect_enum::TYPE_DEAD, x(), y()); }

void game_obj::after_battle_seconds(timeout_obj& in_timer, double in_seconds, engine::callback<> in_callback) {
    in_timer.set_timeout(std::move(in_callback), in_seconds * 1000 / battlefield::game_speed());
}

void game_obj::add_damage_ratio(double in_ratio) {
    if (in_ratio > 0) ability_data_.refresh_ability_internal({ability_enum::TYPE_ATTACK_DAMAGE_ADD, in_ratio, 1});
}

} // namespace packbound::obj::game_obj
