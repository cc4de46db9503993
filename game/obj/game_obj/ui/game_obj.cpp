/*
 * Sets up a summoned unit from its table row and its summoner's stats. Set-up fills in names,
 * size, stats and gauge and then asks for the skeleton; the rest waits for onLoadedArmatureSet,
 * which builds the body, starts the movement and reports to listeners. Subclasses change the look,
 * stats and gauge through the virtual steps called on the way.
 */
#include "game/obj/game_obj/ui/game_obj.h"

#include "engine/runtime/numbers.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/ui/ui_scene.h"

namespace packbound::obj::game_obj {
namespace {

const game_obj_data* row_of(int in_index) { return game_obj_table::getInstance().get_data_using_index(in_index); }

} // namespace

game_obj::game_obj(int in_id, int in_index, int in_summoner_attack, int in_summoner_defence, int in_summoner_hp)
    : unit(in_id, in_index), summoner_attack_(in_summoner_attack), summoner_defence_(in_summoner_defence),
      summoner_hp_(in_summoner_hp) {
    set_touchable(false);
}

// A kind without a row is listed but never set up.
void game_obj::init() {
    const game_obj_data* const found = row_of(index());
    if (!found) return;
    unit::unit::init();
    const game_obj_data& row = *found;
    init_data(row.name(), row.name_sub_type());
    // The size must be set before the deco point and the skeleton, since both read height() from
    // it.
    set_rect(row.base_stat().offset_width, row.base_stat().offset_height);
    reset_stat();
    init_hp_gauge();
    hide_hp_gauge();
    ui_->init_deco_point(0, -height());
    ui_btm_->init_deco_circle(0, 0);
    init_armature_set(row.filename(), row.base_stat().offset_x, row.base_stat().offset_y);
}

bool game_obj::init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) {
    return load_field_look(*model_, {"game_obj", in_file, {in_offset_x, in_offset_y, width(), height()}});
}

void game_obj::onLoadedArmatureSet() {
    model_->init_body(this);
    reset();
    start_move();
    show_hp_gauge();
    // Set before the event goes out, so listeners already find the unit set up.
    did_init_ = true;
    dispatch_event(unit_enum::EVENT_LOADED, this);
}

void game_obj::on_dispose() {
    summoner_attack_ = summoner_defence_ = summoner_hp_ = 0;
    unit::unit::on_dispose();
}

bool game_obj::reset_stat() {
    const game_obj_data* const found = row_of(index());
    if (!found) return false;
    const game_obj_data& row = *found;
    stat_.set_using_base_stat(row.base_stat());
    stat_.set_origin_attack(engine::to_int(engine::round(summoner_attack_ * row.attack_ratio())));
    stat_.set_origin_defence(engine::to_int(engine::round(summoner_defence_ * row.defence_ratio())));
    // At least one hit point is left, however weak the summoner: 30 at a ratio of 0.01 rounds to 0
    // and becomes 1. Attack and defence have no such floor.
    stat_.hp = std::max(1, engine::to_int(engine::round(summoner_hp_ * row.hp_ratio())));
    stat_.max_hp = stat_.hp;
    return true;
}

// The first skill comes after half the usual wait: a cooltime of 8 starts at 4.
bool game_obj::reset() {
    unit::unit::reset();
    // Without a skill the half is negative, and the timer list refuses it.
    add_skill_cooltime(skill_cooltime() * 0.5);
    return true;
}

bool game_obj::end_cooltime(int in_type, int in_id) {
    // The skill state is tried only when the base has not handled the end of this cooltime.
    return unit::unit::end_cooltime(in_type, in_id) || (in_type == cooltime_enum::TYPE_SKILL && set_skill_state());
}

} // namespace packbound::obj::game_obj
