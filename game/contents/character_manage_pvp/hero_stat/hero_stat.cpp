#include "game/contents/character_manage_pvp/hero_stat/hero_stat.h"

#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/widgets.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::contents::character_manage_pvp::hero_stat {

/// The duel's stats are written plain in red on a grey board, the last row at 24.
stat::stat(engine::texture* in_background)
    : stat_board(in_background, look{.text = character_manage::DUEL_RED,
                                     .sizes = {theme::SIZE_TAB, theme::SIZE_TAB, 24},
                                     .is_gray = true,
                                     .is_outlined = false}) {}

bool stat::refresh(const logic::dress::full_set::data::full_set_data* in_full_set) {
    if (!in_full_set) return false;
    if (!obj::outfit::current_info()) return true;
    // The hero's base with the duel loadout's pieces, the passives and the duel's own buff, on a stat of the
    // panel's own.
    const obj::hero_manager& hero = obj::hero_manager::getInstance();
    std::optional<obj::unit_stat> duel = hero.base_stat();
    if (!duel || !hero.stat_buff_equipment_pvp(*duel)) return true;
    const std::optional<obj::unit_ability_data> abilities = hero.ability_data();
    if (!abilities) return true;
    hero.stat_buff_passive(*duel, *abilities);
    obj::stat_manager::getInstance().pvp_hero_buff(*duel);
    // The level first, then attack, defence, hp and mana, the speed and the critical rate last.
    using namespace character_manage::hero_stat;
    write_stats(texts_, hero.level(), *duel,
                {LINE_LEVEL, LINE_ATTACK, LINE_DEFENCE, LINE_HP, LINE_MP, LINE_ATTACK_SPEED, LINE_CRITICAL});
    return true;
}

void hero_stat::init(engine::texture_atlas* in_atlas) {
    stat_ = add_child(engine::make<stat>(in_atlas->get_texture("stat_bg")));
    stat_->set_position(character_manage::duel::STAT.x, character_manage::duel::STAT.y);
}

// Without the costume's row the panel is not asked at all.
void hero_stat::show() {
    manage_part_abstract::show();
    if (const logic::dress::full_set::data::full_set_data* const row = obj::outfit::current_row()) stat_->refresh(row);
}

} // namespace packbound::contents::character_manage_pvp::hero_stat
