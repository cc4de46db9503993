#include "game/obj/monster/ui/type/bombers.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/monster/logic/state/states.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/util_splash.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::obj {
namespace {

/// Where the mini martins appear: across the screen, and relative to the martin's feet.
std::vector<engine::point> MINI_MARTIN_SPOTS() {
    return {{enums::WIDTH() / 6, -80},
            {enums::WIDTH() * 2 / 6, -30},
            {enums::WIDTH() * 4 / 6, -30},
            {enums::WIDTH() * 5 / 6, -80}};
}
constexpr const char* WARNING_FILE = "kinemo/symbol/symbol_boom";
constexpr const char* WARNING_ARMATURE = "symbol_boom";
/// From the middle of the body box's top.
constexpr engine::point WARNING_POS{-38.5, -140};
constexpr double FUSE_MS = 300;
constexpr double FLASH_SECONDS = 0.6;

} // namespace

// A martin felled before its skill point still calls its kin: the list takes it off only at its next update.
bool monster_martin::use_skill() {
    if (!owner()) return false;
    for (const engine::point& spot : MINI_MARTIN_SPOTS())
        owner()->make_item(monster_enum::INDEX_MARTIN_MINI, lv(), monster_enum::TYPE_BOMB, spot.x, y() + spot.y, true,
                           nullptr);
    owner()->refresh_pos(false);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SORT_ALL);
    return true;
}

void monster_martin_bomb::init() {
    monster::monster::init();
    symbol_ =
        deco_util::init_deco(this, WARNING_FILE, WARNING_ARMATURE, WARNING_POS.x, WARNING_POS.y - height(), false);
    fuse_.emplace();
}

void monster_martin_bomb::on_dispose() {
    symbol_ = deco_util::clear_deco(symbol_.get());
    if (fuse_) fuse_->clear();
    fuse_.reset();
    monster::monster::on_dispose();
}

bool monster_martin_bomb::attack_internal(bool in_need_remove_target, int in_skill_index) {
    monster::monster::attack_internal(in_need_remove_target, in_skill_index);
    battlefield::make_effect_at_center(effect_enum::TYPE_BOMB, *this);
    // One already felled by a hit is left alone.
    if (fuse_)
        fuse_->set_timeout({this,
                            [this] {
                                if (!is_dead()) dead();
                            }},
                           FUSE_MS);
    bright_ani(FLASH_SECONDS, 1);
    set_idle();
    return true;
}

// It never enters a state in which timers run, and a shield or cloak that never ended would make the wave unwinnable.
bool monster_bomb::update(double in_elapsed_time, bool in_need_update_cooltime) {
    const bool did_run_statuses = enemy_team::is_held(*this);
    monster::monster::update(in_elapsed_time, in_need_update_cooltime);
    if (did_run_statuses) return true;
    update_cooltime(in_elapsed_time, cooltime_enum::TYPE_SHIELD);
    update_cooltime(in_elapsed_time, cooltime_enum::TYPE_CLOCKING);
    return true;
}

void monster_bomb::init() {
    monster::monster::init();
    splash_.emplace();
}

void monster_bomb::on_dispose() {
    splash_.reset();
    monster::monster::on_dispose();
}

bool monster_bomb::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio,
                        int in_skill_index, int in_dps_buff_type, bool in_is_enable_reflect) {
    if (!monster::monster::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index,
                                in_dps_buff_type, in_is_enable_reflect))
        return false;
    if (is_dead()) {
        battlefield::make_effect_at_center(effect_enum::TYPE_BOMB, *this);
        if (splash_) splash_->splash_attack(*this);
    }
    return true;
}

} // namespace packbound::obj
