/*
 * Computes a unit's stats at a level and writes them as six texts, filling the box column by
 * column. Attack, defence and hit points come from the refreshed stat, the other three straight
 * from the base values.
 */
#include "game/ui/widgets/unit_stats.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/stat/unit_base_stat.h"
#include "game/obj/unit/stat/unit_stat.h"

namespace packbound {

std::array<engine::text_field*, 6> add_unit_stats(engine::container* in_parent, const engine::rect& in_box,
                                                  const obj::unit_base_stat& in_base, int in_level, int in_unit_type,
                                                  int in_columns, const theme::text_style& in_style) {
    const obj::stat_manager& stats = obj::stat_manager::getInstance();
    obj::unit_stat stat;
    stats.refresh_stat(stat, in_base, in_level, in_unit_type);
    const std::string lines[] = {stats.str_attack(stat.attack()),
                                 stats.str_defence(stat.defence()),
                                 stats.str_hp(stat.hp),
                                 stats.str_attack_speed(in_base.attack_speed),
                                 stats.str_critical(in_base.critical_ratio),
                                 stats.str_range(in_base.range)};
    // in_columns must divide six, and zero would divide by zero. With two columns there are three
    // rows, so index 4, the critical ratio, lands in column 4 / 3 = 1 and row 4 % 3 = 1.
    const int rows = static_cast<int>(std::size(lines)) / in_columns;
    std::array<engine::text_field*, 6> texts{};
    for (int at = 0; at < std::ssize(lines); ++at)
        texts[at] = kit::add_text(in_parent, kit::row(kit::column(in_box, at / rows, in_columns), at % rows, rows, 0),
                                  lines[at], in_style, text_align_enum::LEFT);
    return texts;
}

} // namespace packbound
