#include <benchmark/benchmark.h>

#include "bench/frame_counters.h"
#include "bench/scratch_game.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"

namespace {

using namespace packbound;
using namespace logic::equipment;

// Trades the spare pieces for weapons of many kinds, so that one tab lists nearly all 150.
void fill_bag_with_weapons() {
    auto& bag = info::equipment_info_manager::getInstance();
    auto& gear = equipment_manager::getInstance();
    for (const info::equipment_info* piece : bag.get_item_vec(equipment_enum::TYPE_ALL))
        if (!gear.is_equipped_using_info(piece)) bag.remove_item(piece->inventory_index(), false);
    for (int turn = 0; !logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max(); ++turn) {
        const auto rows = *gear.get_pick_enable_vec(equipment_enum::TYPE_WEAPON, turn % (equipment_enum::GRADE_A + 1));
        bag.add_item_using_data_index(rows[turn / 4 % rows.size()]->index(), -1, 0, false, false);
    }
}

// The frames of flings through a full bag, down and up in turn. They may cost 1 ms on average and 4 ms at
// the 99th percentile, in 100 draw calls.
void full_bag_scrolls(benchmark::State& in_state) {
    scratch_game game("early");
    fill_bag_with_weapons();
    game.popup(popup_enums::POPUP_CHARACTER_MANAGE);
    game.run(2);
    if (!game.press("inventory_icon_equipment")) return in_state.SkipWithError("the bag did not open");

    // The first drawing of a screen sets its glyphs and uploads its atlas.
    game.measure(0.5);

    const engine::point from{300, 1320}, to{300, 1020};
    measure_flings(in_state, game, from, to);
}
BENCHMARK(full_bag_scrolls)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

} // namespace
