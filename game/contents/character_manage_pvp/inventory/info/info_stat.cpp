#include "game/contents/character_manage_pvp/inventory/info/info_stat.h"

#include "game/contents/character_manage/widgets.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage_pvp::inventory::info {
namespace {

constexpr double STEP_PER_CHARACTER = 14;
constexpr engine::point STAT_BOX{210, 27};
constexpr double DIFFERENCE_WIDTH = 158;
constexpr double FONT_SIZE = 19;
constexpr engine::point ABILITY_BOX{250, 47};
constexpr double ABILITY_SIZE = 18;
constexpr double SET_DESC_WIDTH = 200;

} // namespace

// The stat is red from the start; the difference takes its sign's colour when it shows.
stat_obj::stat_obj()
    : stat_line(STAT_BOX.x, DIFFERENCE_WIDTH, STAT_BOX.y,
                theme::BODY_LIGHT.sized(FONT_SIZE).colored(character_manage::DUEL_RED),
                theme::BODY_LIGHT.sized(FONT_SIZE)) {}

double stat_obj::diff_x(int in_length) const { return STEP_PER_CHARACTER * in_length; }

character_manage::inventory::info::stat_panel::line_look info_stat::look() const {
    return {.stat = STAT_BOX,
            .difference = {DIFFERENCE_WIDTH, STAT_BOX.y},
            .option = ABILITY_BOX,
            .option_style = theme::BODY_LIGHT.colored(character_manage::DUEL_RED).sized(ABILITY_SIZE),
            .set_desc_width = SET_DESC_WIDTH};
}

engine::ref<character_manage::inventory::info::stat_line> info_stat::make_stat_line(const line_look&) const {
    return engine::make<stat_obj>();
}

bool info_stat::set_info(const logic::equipment::info::equipment_info* in_piece, int in_slot_type,
                         int in_inventory_index, int) {
    if (!in_piece) return false;
    const auto& pieces = logic::equipment::equipment_manager::getInstance();
    const int full_set = static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index());
    // The stats and abilities are red whatever the grade; the abilities stand one spacing apart.
    fill_piece(*in_piece,
               compare(pieces.get_equipped_info_pvp(in_slot_type, obj::unit_enum::UNIT_TYPE_HERO, full_set), true),
               in_inventory_index, character_manage::DUEL_RED, character_manage::DUEL_RED, interval_y());
    return true;
}

} // namespace packbound::contents::character_manage_pvp::inventory::info
